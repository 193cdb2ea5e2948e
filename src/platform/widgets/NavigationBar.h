#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace bx {

enum class Move { First, Previous, Next, Last };

/// Where a move leads among `count` records; it never leaves them, and gives -1 when there are none.
int positionAfter(Move move, int position, int count);

/// Four buttons to page through records, around the label `lblStatus`.
class NavigationBar : public QWidget {
    Q_OBJECT

public:
    /// The buttons' names and tool tips, in the order of Move.
    NavigationBar(const QStringList& names, const QStringList& toolTips);
    /// The buttons are the elements 0 to 3 of a control array.
    explicit NavigationBar(const QString& array);

    void setStatus(const QString& text) { lblStatus->setText(text); }

signals:
    void moved(bx::Move move);

private:
    QLabel* lblStatus;
};

}  // namespace bx
