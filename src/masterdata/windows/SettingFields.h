#pragma once

#include "core/Context.h"
#include "platform/widgets/Kit.h"

namespace bx {

struct Setting {
    QString key;
    QString fallback;
    QString section = "Defaults";
    AppFile file = AppFile::Settings;
};

/// Makes controls that show a setting, and stores them all together.
class SettingFields {
public:
    explicit SettingFields(Context& context) : context_(context) {}

    QLineEdit* text(const QString& name, const Setting& setting);
    /// Stored as it is typed.
    QLineEdit* number(const QString& name, const Setting& setting);
    TimeBox* time(const QString& name, const Setting& setting);
    /// Stored in the form of its default: "1" and "0", or "true" and "false".
    QCheckBox* flag(const QString& name, const Setting& setting, const QString& caption = {});
    /// Two options, the elements of `array`; stored as "True" for the first and "False" for the second.
    QWidget* choice(const QString& array, const Setting& setting, const QString& first, const QString& second);
    /// For a control of the caller's own.
    void bind(const Setting& setting, std::function<QString()> value);

    void store() const;

private:
    QString read(const Setting& setting) const;
    QLineEdit* bindText(QLineEdit* box, const Setting& setting);

    Context& context_;
    std::vector<std::pair<Setting, std::function<QString()>>> bindings_;
};

/// A sunken label that shows how a text comes out.
QLabel* previewLabel(const QString& name);
/// A button for each placeholder from {first} on, which hands its number to `insert`.
QLayout* placeholderButtons(QObject* owner, const QString& array, int first, const QStringList& captions,
                            const std::function<void(int number)>& insert);
/// Adds "{number}" to the text and leaves the cursor behind it.
void appendPlaceholder(QLineEdit* box, int number);

}  // namespace bx
