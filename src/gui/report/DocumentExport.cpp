#include "gui/report/DocumentExport.h"

#include <xlsxwriter.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QUrl>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <variant>

#include "files/AtomicWrite.h"
#include "files/ZipPackage.h"
#include "gui/report/Replay.h"
#include "report/PageText.h"
#include "state/LanguageTexts.h"

namespace qev::gui {

namespace {

using uDruck_neu::Page;
using uDruck_neu::PageOp;
using uDruck_neu::Script;
using uDruck_neu::TextLine;
using uDruck_neu::TextPiece;
using uDruck_neu::TextRun;

constexpr double kLeft = 20;            // mm: the left edge of the report's frame
constexpr double kPxPerMm = 96 / 25.4;  // the documents' pixels
constexpr double kGrid = 5;             // mm: the spreadsheet's column width
constexpr double kPictureDpi = 150;

// What a page holds in its reading order: its lines of text and its pictures, top to bottom.
struct Item {
  double y;
  const TextLine* line = nullptr;
  const PageOp* picture = nullptr;
};
std::vector<Item> readingOrder(const Page& page, const std::vector<TextLine>& lines) {
  std::vector<Item> items;
  for (const TextLine& l : lines) items.push_back({l.y, &l, nullptr});
  for (const PageOp& op : page.ops) {
    if (const auto* pic = std::get_if<uDruck_neu::PictureOp>(&op))
      items.push_back({std::min(pic->y1, pic->y2), nullptr, &op});
    else if (const auto* sk = std::get_if<uDruck_neu::SketchOp>(&op))
      items.push_back({std::min({sk->y1, sk->y2, sk->ay1, sk->ay2}), nullptr, &op});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.y < b.y; });
  return items;
}

QTextCharFormat charFormat(const TextPiece& p, double baseSize) {
  QTextCharFormat f;
  f.setFont(QFont(QStringLiteral("Arial")), QTextCharFormat::FontPropertiesSpecifiedOnly);
  f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
  f.setForeground(colourOf(p.color));
  // A sub- or superscript is set in the run's size; the word processor makes it smaller.
  f.setFontPointSize(p.script == Script::normal ? p.pointSize : baseSize);
  if (p.script == Script::sub) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  if (p.script == Script::super) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  return f;
}

}  // namespace

bool writeOdt(const QString& path, const std::vector<Page>& pages, QString* error) {
  QTextDocument doc;
  doc.setDocumentMargin(0);
  doc.setDefaultFont(QFont(QStringLiteral("Arial")));
  QTextCursor cur(&doc);
  bool firstBlock = true;
  int pictureNo = 0;
  for (std::size_t pi = 0; pi < pages.size(); ++pi) {
    const std::vector<TextLine> lines = uDruck_neu::textLines(pages[pi]);
    bool pageStart = true;
    for (const Item& item : readingOrder(pages[pi], lines)) {
      QTextBlockFormat block;
      if (pageStart && pi > 0) block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      pageStart = false;
      QList<QTextOption::Tab> tabs;
      if (item.line)
        for (const TextRun& r : item.line->runs)
          if (r.x > kLeft + 0.5) tabs.append(QTextOption::Tab((r.x - kLeft) * kPxPerMm, QTextOption::LeftTab));
      block.setTabPositions(tabs);
      if (firstBlock)
        cur.setBlockFormat(block);
      else
        cur.insertBlock(block);
      firstBlock = false;
      if (item.line) {
        for (const TextRun& r : item.line->runs) {
          const double base = r.baseSize();
          if (r.x > kLeft + 0.5) cur.insertText(QStringLiteral("\t"), charFormat(r.pieces.front(), base));
          for (const TextPiece& p : r.pieces) cur.insertText(QString::fromStdString(p.text), charFormat(p, base));
        }
      } else {
        QRectF area;
        const QImage img = opImage(*item.picture, kPictureDpi, &area);
        if (img.isNull()) continue;
        const QUrl name(QStringLiteral("picture%1.png").arg(++pictureNo));
        doc.addResource(QTextDocument::ImageResource, name, img);
        QTextImageFormat f;
        f.setName(name.toString());
        f.setWidth(area.width() * kPxPerMm);
        f.setHeight(area.height() * kPxPerMm);
        cur.insertImage(f);
      }
    }
  }
  // The writer closes its device when it is done, which a file saved by renaming must not be.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QTextDocumentWriter writer(&buffer, "ODF");
  if (!writer.write(&doc)) {
    if (error) *error = QStringLiteral("ODF");
    return false;
  }
  // The writer names the family of every run by the application's face, not by the run's: the
  // report's one face is set in the package's content before the file takes its place.
  QTemporaryFile written(QFileInfo(path).absoluteDir().filePath(QStringLiteral(".qev-XXXXXX.odt")));
  if (!written.open() || written.write(bytes) != bytes.size() || !written.flush()) {
    if (error) *error = written.errorString();
    return false;
  }
  written.close();
  uZip::Package pkg;
  std::string content, why;
  if (!pkg.open(QFile::encodeName(written.fileName()).toStdString(), why) || !pkg.read("content.xml", content)) {
    if (error) *error = QString::fromStdString(why);
    return false;
  }
  static const QRegularExpression family(QStringLiteral("fo:font-family=\"[^\"]*\""));
  content = QString::fromStdString(content).replace(family, QStringLiteral("fo:font-family=\"Arial\"")).toStdString();
  pkg.replace("content.xml", content);
  if (!pkg.saveAs(QFile::encodeName(path).toStdString(), why)) {
    if (error) *error = QString::fromStdString(why);
    return false;
  }
  return true;
}

namespace {

// The workbook's formats, one per look of a piece.
class Formats {
 public:
  explicit Formats(lxw_workbook* wb) : wb_(wb) {}
  lxw_format* of(const TextPiece& p, double baseSize) {
    const double size = p.script == Script::normal ? p.pointSize : baseSize;
    const auto key = std::make_tuple(p.bold, p.color, static_cast<int>(p.script), std::lround(size * 10));
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    lxw_format* f = workbook_add_format(wb_);
    format_set_font_name(f, "Arial");
    format_set_font_size(f, size);
    if (p.bold) format_set_bold(f);
    format_set_font_color(f, static_cast<lxw_color_t>(p.color));
    if (p.script == Script::sub) format_set_font_script(f, LXW_FONT_SUBSCRIPT);
    if (p.script == Script::super) format_set_font_script(f, LXW_FONT_SUPERSCRIPT);
    cache_.emplace(key, f);
    return f;
  }

 private:
  lxw_workbook* wb_;
  std::map<std::tuple<bool, uDruck_neu::Rgb, int, long>, lxw_format*> cache_;
};

// One cell's text as fragments of one format each.
struct Fragment {
  lxw_format* format;
  std::string text;
};

lxw_error writeCell(lxw_worksheet* ws, lxw_row_t row, lxw_col_t col, std::vector<Fragment> parts) {
  std::vector<Fragment> merged;
  for (Fragment& f : parts) {
    if (f.text.empty()) continue;
    if (!merged.empty() && merged.back().format == f.format)
      merged.back().text += f.text;
    else
      merged.push_back(std::move(f));
  }
  if (merged.empty()) return LXW_NO_ERROR;
  if (merged.size() == 1) return worksheet_write_string(ws, row, col, merged[0].text.c_str(), merged[0].format);
  std::vector<lxw_rich_string_tuple> tuples(merged.size());
  std::vector<lxw_rich_string_tuple*> list;
  for (std::size_t i = 0; i < merged.size(); ++i) {
    tuples[i].format = merged[i].format;
    tuples[i].string = merged[i].text.data();
    list.push_back(&tuples[i]);
  }
  list.push_back(nullptr);
  return worksheet_write_rich_string(ws, row, col, list.data(), nullptr);
}

lxw_col_t columnOf(double x) { return static_cast<lxw_col_t>(std::max(0.0, std::floor(x / kGrid))); }

}  // namespace

bool writeXlsx(const QString& path, const std::vector<Page>& pages, QString* error) {
  // The workbook is written beside the target and renamed over it.
  QTemporaryFile tmp(QFileInfo(path).absoluteDir().filePath(QStringLiteral(".qev-XXXXXX.xlsx")));
  if (!tmp.open()) {
    if (error) *error = tmp.errorString();
    return false;
  }
  const std::string tmpName = QFile::encodeName(tmp.fileName()).toStdString();
  tmp.close();
  lxw_workbook* wb = workbook_new(tmpName.c_str());
  if (!wb) {
    if (error) *error = QStringLiteral("workbook");
    return false;
  }
  Formats formats(wb);
  std::vector<QByteArray> pictures;  // kept until the workbook is closed
  pictures.reserve(pages.size() * 4);
  lxw_error e = LXW_NO_ERROR;
  for (std::size_t pi = 0; pi < pages.size() && e == LXW_NO_ERROR; ++pi) {
    const std::string name = uSprache::getText(225) + " " + std::to_string(pi + 1);
    lxw_worksheet* ws = workbook_add_worksheet(wb, name.c_str());
    if (!ws) {
      e = LXW_ERROR_PARAMETER_VALIDATION;
      break;
    }
    worksheet_gridlines(ws, LXW_HIDE_ALL_GRIDLINES);
    worksheet_set_column_pixels(ws, 0, columnOf(pages[pi].width), static_cast<uint32_t>(std::lround(kGrid * kPxPerMm)),
                                nullptr);
    const std::vector<TextLine> lines = uDruck_neu::textLines(pages[pi]);
    lxw_row_t row = 0;
    for (const Item& item : readingOrder(pages[pi], lines)) {
      if (item.line) {
        std::map<lxw_col_t, std::vector<Fragment>> cells;
        for (const TextRun& r : item.line->runs) {
          std::vector<Fragment>& cell = cells[columnOf(r.x)];
          if (!cell.empty()) cell.push_back({cell.back().format, " "});
          for (const TextPiece& p : r.pieces) cell.push_back({formats.of(p, r.baseSize()), p.text});
        }
        for (auto& [col, parts] : cells)
          if (e == LXW_NO_ERROR) e = writeCell(ws, row, col, std::move(parts));
        ++row;
        continue;
      }
      // A picture from the row of the next line, at its own width and height.
      QRectF area;
      const QImage img = opImage(*item.picture, 96, &area);
      if (img.isNull()) continue;
      QByteArray& png = pictures.emplace_back();
      QBuffer buf(&png);
      buf.open(QIODevice::WriteOnly);
      if (!img.save(&buf, "PNG")) continue;
      lxw_image_options opt{};
      opt.x_offset = static_cast<int32_t>(std::lround((area.x() - columnOf(area.x()) * kGrid) * kPxPerMm));
      opt.x_scale = opt.y_scale = 1;
      opt.object_position = LXW_OBJECT_MOVE_DONT_SIZE;
      e = worksheet_insert_image_buffer_opt(ws, row, columnOf(area.x()),
                                            reinterpret_cast<const unsigned char*>(png.constData()),
                                            static_cast<size_t>(png.size()), &opt);
    }
  }
  const lxw_error closed = workbook_close(wb);
  if (e == LXW_NO_ERROR) e = closed;
  if (e != LXW_NO_ERROR) {
    if (error) *error = QString::fromUtf8(lxw_strerror(e));
    return false;
  }
  // The workbook replaces the target as a saved project does: through a link, with the
  // target's permissions (the temporary file is the user's alone).
  QFile written(tmp.fileName());
  if (!written.open(QIODevice::ReadOnly)) {
    if (error) *error = written.errorString();
    return false;
  }
  const QByteArray bytes = written.readAll();
  std::string why;
  if (!uDatei::replaceFile(QFile::encodeName(path).toStdString(), bytes.toStdString(), why)) {
    if (error) *error = QString::fromStdString(why);
    return false;
  }
  return true;
}

}  // namespace qev::gui
