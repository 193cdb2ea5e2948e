#include "masterdata/windows/SettingFields.h"

#include "core/rules/Settings.h"

namespace bx {

QLineEdit* SettingFields::text(const QString& name, const Setting& setting) {
    return bindText(textBox(name), setting);
}

QLineEdit* SettingFields::number(const QString& name, const Setting& setting) {
    return bindText(narrow(new NumberBox(name), 6), setting);
}

TimeBox* SettingFields::time(const QString& name, const Setting& setting) {
    auto* box = new TimeBox(name);
    const QTime stored = parseTime(read(setting));
    box->setValue(stored.isValid() ? stored : parseTime(setting.fallback));
    bind(setting, [box] { return formatTime(box->value()); });
    return box;
}

QCheckBox* SettingFields::flag(const QString& name, const Setting& setting, const QString& caption) {
    QCheckBox* box = checkBox(name, caption);
    box->setChecked(iniFlag(read(setting)));
    bind(setting, [box, inDigits = iniNumber(setting.fallback).has_value()]() -> QString {
        if (inDigits) return box->isChecked() ? "1" : "0";
        return box->isChecked() ? "true" : "false";
    });
    return box;
}

QWidget* SettingFields::choice(const QString& array, const Setting& setting, const QString& first,
                               const QString& second) {
    QRadioButton* yes = option(element(array, 0), first);
    QRadioButton* no = option(element(array, 1), second);
    (iniFlag(read(setting)) ? yes : no)->setChecked(true);
    bind(setting, [yes] { return yes->isChecked() ? "True" : "False"; });
    return panel({}, row({yes, no, stretch()}));
}

void SettingFields::bind(const Setting& setting, std::function<QString()> value) {
    bindings_.emplace_back(setting, std::move(value));
}

void SettingFields::store() const {
    for (const auto& [setting, value] : bindings_)
        context_.WriteIni(setting.section, setting.key, value(), setting.file);
}

QString SettingFields::read(const Setting& setting) const {
    return context_.ReadIni(setting.section, setting.key, setting.fallback, setting.file);
}

QLineEdit* SettingFields::bindText(QLineEdit* box, const Setting& setting) {
    box->setText(read(setting));
    bind(setting, [box] { return box->text(); });
    return box;
}

QLabel* previewLabel(const QString& name) {
    QLabel* preview = paragraph(name);
    preview->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    preview->setMargin(6);
    return preview;
}

QLayout* placeholderButtons(QObject* owner, const QString& array, int first, const QStringList& captions,
                            const std::function<void(int)>& insert) {
    QHBoxLayout* buttons = row({});
    for (int index = 0; index < captions.size(); ++index) {
        const int number = first + index;
        QPushButton* control = button(element(array, number - 1), captions[index]);
        onClick(control, owner, [insert, number] { insert(number); });
        buttons->addWidget(control);
    }
    buttons->addStretch();
    return buttons;
}

void appendPlaceholder(QLineEdit* box, int number) {
    box->setText(box->text() + QString("{%1}").arg(number));
    box->setFocus();
    box->end(false);
}

}  // namespace bx
