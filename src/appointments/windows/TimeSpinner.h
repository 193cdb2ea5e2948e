#pragma once

#include <QAbstractSpinBox>

namespace bx {

/// A box with arrows for one part of a time in the day planner.
class TimeSpinner : public QAbstractSpinBox {
    Q_OBJECT

public:
    /// Hours and minutes start again from 0 beyond their range; a duration may be typed freely.
    enum class Part { Hours, Minutes, Duration };

    explicit TimeSpinner(Part part);

    int value() const { return text().toInt(); }
    /// Kept within the range of the arrows.
    void setValue(int value);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& position) const override;

signals:
    void edited();

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    int limit() const;
    bool overflows(int value) const { return part_ != Part::Duration && value >= limit(); }

    Part part_;
};

}  // namespace bx
