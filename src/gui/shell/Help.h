#pragma once
// The context help of every window: each control may carry a help context; F1 asks the main
// window's shared help handler for the context of the focused control or of its nearest
// parent that has one.
class QObject;
class QWidget;

namespace qev::gui {

inline constexpr int kHelpContext = 1;     // the help command "show the topic of a context number"
inline constexpr int kHelpContents = 210;  // the help's first page, the topic of the Help menu

// The help context of a control (0: none, its parent's counts).
void setHelpContext(QWidget* w, int context);
// The context F1 asks for on w: its own or that of its nearest parent with one; 0 for none.
int helpContextOf(const QWidget* w);
// F1 on w: the shared help with w's context, the first page where neither w nor a parent has
// one; without a main window the help service is asked directly.
void contextHelp(const QWidget* w);
// Lets F1 reach the context help in every window of the program; owner keeps the key filter.
void installHelpKey(QObject* owner);

}  // namespace qev::gui
