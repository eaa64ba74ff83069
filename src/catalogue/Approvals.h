#pragma once
// The approval reference lines of every type code.
#include <string>
#include <vector>

namespace qev::catalogue {

// Language line, label of the approval number (E1..E29, D1, D2, or empty) and suffix;
// line 0 stands for an empty text.
struct ApprovalLine {
  int line;
  const char* number;
  const char* suffix;
};

struct ApprovalRow {
  int code;
  ApprovalLine zulassung, zulassung2;
};

const std::vector<ApprovalRow>& approvalRows();
const ApprovalRow* findApprovalRow(int code);
// The approval number that a label stands for; empty for an unknown label.
std::string approvalNumber(const std::string& label);
// Composes one line in the current language: text, blank and number, suffix.
std::string composeApprovalLine(const ApprovalLine& l);

}  // namespace qev::catalogue
