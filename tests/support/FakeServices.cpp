#include "support/FakeServices.h"

#include <gtest/gtest.h>

namespace qev::test {

BoxAnswer FakeMessages::showBox(BoxKind kind, const std::string& text, const std::string& caption) {
  boxes.push_back({kind, text, caption});
  if (!expectBoxes) ADD_FAILURE() << "unexpected message box: " << caption << ": " << text;
  if (kind != BoxKind::Question && kind != BoxKind::Confirm && kind != BoxKind::SaveQuestion) return BoxAnswer::Ok;
  if (answers.empty()) return kind == BoxKind::Question ? BoxAnswer::No : BoxAnswer::Cancel;
  BoxAnswer a = answers.front();
  answers.pop_front();
  return a;
}

FakeServices::FakeServices() { install(); }

void FakeServices::install() {
  Services s{};
  s.messages = &messages;
  s.notes = &notes;
  s.progress = &progress;
  s.shell = &shell;
  s.help = &help;
  s.clock = &clock;
  s.files = &files;
  installServices(s);
}

FakeServices::~FakeServices() { installServices(Services{}); }

}  // namespace qev::test
