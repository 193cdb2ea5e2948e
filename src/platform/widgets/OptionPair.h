#pragma once

#include <QRadioButton>

namespace bx {

/// Two options side by side that together are one yes or no. They are the elements 0 (yes) and 1 (no) of an array.
class OptionPair : public QWidget {
    Q_OBJECT

public:
    OptionPair(const QString& array, const QString& yes, const QString& no);

    bool value() const { return yes_->isChecked(); }
    void setValue(bool value);

signals:
    /// The user has chosen the other option, by mouse or by key.
    void changed(bool value);

private:
    QRadioButton* yes_;
    QRadioButton* no_;
};

}  // namespace bx
