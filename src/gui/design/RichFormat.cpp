#include "gui/design/RichFormat.h"

#include <QColor>
#include <QHash>
#include <QTextCharFormat>
#include <QTextDocument>
#include <cmath>

#include "state/DesignState.h"
#include "state/Errors.h"
#include "state/Numbers.h"
#include "state/ZoomScale.h"

namespace uSteuerung {
using namespace qev;

namespace {

// The letters of the Symbol font as the Unicode characters they show.
QString symbolToUnicode(const QString& t) {
  static const QHash<QChar, QChar> map = {
      {'a', QChar(0x03B1)}, {'b', QChar(0x03B2)},         {'c', QChar(0x03C7)},         {'d', QChar(0x03B4)},
      {'e', QChar(0x03B5)}, {'f', QChar(0x03C6)},         {'g', QChar(0x03B3)},         {'h', QChar(0x03B7)},
      {'i', QChar(0x03B9)}, {'k', QChar(0x03BA)},         {'l', QChar(0x03BB)},         {'m', QChar(0x03BC)},
      {'n', QChar(0x03BD)}, {'o', QChar(0x03BF)},         {'p', QChar(0x03C0)},         {'q', QChar(0x03B8)},
      {'r', QChar(0x03C1)}, {'s', QChar(0x03C3)},         {'t', QChar(0x03C4)},         {'u', QChar(0x03C5)},
      {'w', QChar(0x03C9)}, {'x', QChar(0x03BE)},         {'y', QChar(0x03C8)},         {'z', QChar(0x03B6)},
      {'D', QChar(0x0394)}, {'F', QChar(0x03A6)},         {'G', QChar(0x0393)},         {'L', QChar(0x039B)},
      {'P', QChar(0x03A0)}, {'Q', QChar(0x0398)},         {'S', QChar(0x03A3)},         {'W', QChar(0x03A9)},
      {'Y', QChar(0x03A8)}, {QChar(0xA3), QChar(0x2264)}, {QChar(0xB3), QChar(0x2265)}, {'^', QChar(0x22A5)}};
  QString out = t;
  for (QChar& c : out) {
    auto it = map.find(c);
    if (it != map.end()) c = *it;
  }
  return out;
}

QColor colourOf(const QString& v) {
  static const QHash<QString, QColor> names = {
      {"clbtnface", QColor(240, 240, 240)}, {"clblack", Qt::black},          {"clwhite", Qt::white},
      {"clred", QColor(255, 0, 0)},         {"clgreen", QColor(0, 128, 0)},  {"clblue", QColor(0, 0, 255)},
      {"clnavy", QColor(0, 0, 128)},        {"clmaroon", QColor(128, 0, 0)}, {"clgray", QColor(128, 128, 128)},
      {"clsilver", QColor(192, 192, 192)}};
  auto it = names.find(v.toLower());
  if (it != names.end()) return *it;
  bool ok = false;
  const long n = v.toLong(&ok);
  if (!ok || n < 0) throw ConversionError("'" + v.toStdString() + "' is not a valid colour");
  return QColor(static_cast<int>(n & 0xFF), static_cast<int>((n >> 8) & 0xFF), static_cast<int>((n >> 16) & 0xFF));
}

// Pixel height to the point size the control uses: h * 72 / dpi, halves away from zero.
double pointsOf(int pixels, int dpi) { return static_cast<double>(RoundHalfAway(pixels * 72.0 / dpi)); }

}  // namespace

void RE_SetCharFormat(QTextCursor& cursor, TCharacterFormat CharacterFormat) {
  QTextCharFormat f;
  const double size = cursor.charFormat().fontPointSize() > 0 ? cursor.charFormat().fontPointSize() : 8.0;
  // 60 twips = 3 points, as a share of the font height.
  const double off = 3.0 / size * 100.0;
  f.setBaselineOffset(CharacterFormat == CFM_Superscript ? off : CharacterFormat == CFM_Subscript ? -off : 0.0);
  cursor.mergeCharFormat(f);
}

void RichFormat(QTextEdit* aRichEdit) {
  const int zoom = zoomPercent();
  const int dpi = aRichEdit->logicalDpiY() > 0 ? aRichEdit->logicalDpiY() : 96;
  QTextDocument* doc = aRichEdit->document();
  aRichEdit->setUpdatesEnabled(false);
  QTextCursor all(doc);
  all.select(QTextCursor::Document);
  {
    QTextCharFormat f;
    f.setFontPointSize(static_cast<double>(Trunc(8.0 * zoom / 100.0)));
    all.mergeCharFormat(f);
  }
  QString text = doc->toPlainText();
  auto erase = [&](int pos, int n) {
    QTextCursor c(doc);
    c.setPosition(pos);
    c.setPosition(pos + n, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    text.remove(pos, n);
  };
  const QString open = "[RTF ", close = "[RTF/]";
  int S = 0;
  try {
    for (;;) {
      const int P1 = text.indexOf(open, S);
      if (P1 < 0) break;
      const int PE = text.indexOf(']', S);
      if (PE < P1) break;  // a "]" before the tag: the text is not markup we can read
      const QString tag = text.mid(P1, PE - P1 + 1);
      erase(P1, PE - P1 + 1);
      // The closing tag of this stretch, past the ones of nested stretches.
      int d = 0, s2 = P1, P2 = -1;
      while (d >= 0) {
        P2 = text.indexOf(close, s2);
        if (P2 < 0) break;
        const int P = text.indexOf(open, s2);
        if (P >= 0 && P < P2) {
          ++d;
          s2 = P + 1;
        } else {
          --d;
          s2 = P2 + 1;
        }
      }
      if (P2 < 0) break;  // no closing tag: the tags found so far are removed
      erase(P2, close.size());

      QString params = tag.mid(open.size());
      params.remove(']');
      QString fontName, fontStyle, fontColor, offset;
      QString fontSize;
      for (const QString& pair : params.split("; ")) {
        const int eq = pair.indexOf('=');
        if (eq < 0) continue;
        const QString key = pair.left(eq).toLower(), value = pair.mid(eq + 1);
        if (key == "fontname")
          fontName = value;
        else if (key == "fontsize")
          fontSize = value;
        else if (key == "fontstyle")
          fontStyle = value;
        else if (key == "fontcolor")
          fontColor = value;
        else if (key == "characteroffset")
          offset = value;
      }
      bool ok = false;
      const int size = fontSize.trimmed().toInt(&ok);
      if (!ok) throw ConversionError("'" + fontSize.toStdString() + "' is not a valid integer value");
      const int height = static_cast<int>(Trunc(static_cast<double>(zoom) * size / 100.0));

      QTextCursor sel(doc);
      sel.setPosition(P1);
      sel.setPosition(P2, QTextCursor::KeepAnchor);
      if (fontName == "Symbol") {
        // The Symbol font's letters become their Greek characters in the normal font.
        const QString greek = symbolToUnicode(text.mid(P1, P2 - P1));
        const QTextCharFormat keep = sel.charFormat();
        sel.insertText(greek, keep);
        text.replace(P1, P2 - P1, greek);
        sel.setPosition(P1);
        sel.setPosition(P2, QTextCursor::KeepAnchor);
        fontName = "Arial";
      }
      QTextCharFormat f;
      f.setFontFamilies({fontName});
      f.setFontPointSize(pointsOf(height, dpi));
      if (fontStyle == "Underline") {
        f.setFontUnderline(true);
        f.setFontWeight(QFont::Normal);
        f.setFontItalic(false);
        f.setFontStrikeOut(false);
      }
      if (!fontColor.isEmpty()) f.setForeground(colourOf(fontColor));
      sel.mergeCharFormat(f);
      RE_SetCharFormat(sel, offset == "tief" ? CFM_Subscript : offset == "hoch" ? CFM_Superscript : CFM_Normal);
      S = P1;
    }
  } catch (...) {
    aRichEdit->setUpdatesEnabled(true);
    throw;
  }
  aRichEdit->setUpdatesEnabled(true);
}

}  // namespace uSteuerung
