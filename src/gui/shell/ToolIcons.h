#pragma once
// The icons of the tool bar and of the design window's edge buttons: our own simple line
// drawings, painted at whatever size the button asks for, so they stay crisp at every zoom.
#include <QIcon>

namespace qev::gui {

enum class ToolIcon {
  New,
  Open,
  Save,
  Print,
  Project,
  AnchorInfo,
  Settings,
  Files,
  Email,
  Internet,
  // The member's edges: none, one side, all four.
  EdgeNone,
  EdgeTop,
  EdgeRight,
  EdgeBottom,
  EdgeLeft,
  EdgeAll
};

QIcon toolIcon(ToolIcon which);

}  // namespace qev::gui
