#pragma once

// The whole widget kit, for the windows.

#include "platform/Error.h"
#include "platform/Text.h"
#include "platform/widgets/Boxes.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/NavigationBar.h"
#include "platform/widgets/Popups.h"
