#pragma once

#include <QBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>

namespace bx {

/// The room a window has on the screen it opens on, or in the desktop that holds it, less its frame.
QSize roomFor(const QWidget& window);

/// Before a window is first shown: it opens with its frame's top left at `corner` of its screen, and its room is what
/// the screen has from there on. See Form::openBelow().
void keepBelow(QWidget& window, QPoint corner);

/// Moves a window that would open partly off its screen, title bar included, onto it; one kept below a corner stays.
void placeOnScreen(QWidget& window);

/// What a window shows above its fixed rows at the bottom, with scroll bars when the window has less room than that
/// needs. It asks for the sizes of its content, bounded by the room, so that a window that fits never scrolls.
class ScrollRoom : public QScrollArea {
    Q_OBJECT

public:
    /// Moves the content of `page` into a scroll room, all but the rows that stand fixed below what grows (the buttons,
    /// which thus stay in view). The pages of a stacked layout get one each. `window` gives the room.
    static void wrap(QWidget& page, const QWidget& window);

    /// Takes in at once what the content needs now, where the window is fitted before the events that say so.
    void settle();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ScrollRoom(QBoxLayout* outer, const QWidget& window);
    static ScrollRoom* wrapBox(QWidget& page, const QWidget& window);
    /// The room that is left for the content, with the fixed rows and the margins around it taken off.
    QSize limit() const;
    QSize withBars(QSize content) const;
    /// Shows the scroll bars that the content needs.
    void fitBars();
    /// For a page of a stack or of tabs: the room it has in them.
    QSize pageRoom() const;

    QPointer<QBoxLayout> outer_;
    QPointer<const QStackedLayout> pages_;  ///< whose page this is
    const QWidget& window_;
};

}  // namespace bx
