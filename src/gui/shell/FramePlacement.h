#pragma once
// The windows the program puts and sizes itself are put by their frame: the window with the
// title bar and borders that a window manager adds. The frame's margins are known only once the
// window manager has decorated the window, so the window is put again whenever they change;
// without a window manager they stay zero and the window is put once, as asked.
#include <QMargins>
#include <QRect>
#include <functional>

class QWidget;

namespace qev::gui {

// The frame a window is to have, for the frame margins it has now.
using FrameFor = std::function<QRect(const QMargins&)>;

// Puts w so that its frame is frameFor(margins), kept inside the work area; again whenever the
// margins change, while w is neither maximised nor minimised. Replaces what an earlier call
// asked for.
void placeFrame(QWidget& w, FrameFor frameFor);

// The frame of a window whose inside is to be client, centred on the rectangle on: as large as
// the inside with the margins, at most the work area, moved inside it.
QRect centredFrame(const QSize& client, const QMargins& margins, const QRect& on);

// r shrunk to the work area's size where it is larger, then moved inside it.
QRect insideWorkArea(QRect r);

// The margins the frame adds to w on each side; zero while no window manager has decorated it.
QMargins frameMargins(const QWidget& w);

}  // namespace qev::gui
