#pragma once

#include "core/Context.h"

#include <QLockFile>

#include <functional>
#include <memory>

namespace bx {
class Help;
}

namespace bx::backup {

class FrmMain;

inline constexpr char ToolTitle[] = "Brelafonix Backup";

/// The life of BXbackupTool. It opens no database, so it also starts when they are gone.
class Tool {
public:
    explicit Tool(Context& context);
    ~Tool();

    /// Shows the main window, whose closing calls `end`. False when the tool is to end at once.
    bool start(const std::function<void()>& end);

private:
    /// One tool at a time: two would copy into the same folder and put back over each other.
    bool claimDataDirectory();

    Context& context_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<Help> help_;
    std::unique_ptr<FrmMain> window_;
};

}  // namespace bx::backup
