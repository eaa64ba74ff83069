#include "gui/dialogs/frmAnkeranordnung/ArrangementChooser.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "gui/design/DesignWindow.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/Pictures.h"
#include "gui/shell/TextBridge.h"
#include "platform/TestHooks.h"
#include "state/DesignState.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"
#include "state/ZoomScale.h"

namespace qev {

Tfrmankeranordnung* frmAnkeranordnung = nullptr;
int alt_dubpic = 0;
int frmankeranordnung_aufloesung = 100;

namespace {
struct Category {
  const char* digit;
  std::vector<int> pictures;
};
const Category kCategories[5] = {
    {"1", {0, 38, 48}}, {"2", {1, 3, 39, 41}}, {"3", {7, 9, 13, 17, 45}}, {"4", {19, 20, 47}}, {"6", {24, 26, 30, 34}}};

void putPictureOnButton(int k) {
  if (!frmQev) return;
  const auto& pics = gui::arrangementPictures();
  frmQev->btn_ankerplatte->setIcon(QIcon());
  if (k >= 0 && k < static_cast<int>(pics.size()))
    frmQev->btn_ankerplatte->setIcon(QIcon(pics[static_cast<std::size_t>(k)]));
}
}  // namespace

Tfrmankeranordnung::Tfrmankeranordnung(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("frmAnkeranordnung");
  setStyleSheet("QDialog { border: 1px solid gray; }");
  CategoryButtons1 = new QWidget(this);
  CategoryButtons1->setObjectName("CategoryButtons1");
  CategoryButtons1->setStyleSheet("background: white;");
  auto* v = new QVBoxLayout(CategoryButtons1);
  v->setContentsMargins(2, 2, 2, 2);
  v->setSpacing(1);
  const auto& pics = gui::arrangementPictures();
  for (int c = 0; c < 5; ++c) {
    auto* cap = new QLabel(CategoryButtons1);
    cap->setObjectName(QString("Category%1").arg(c));
    QFont f = cap->font();
    f.setBold(true);
    cap->setFont(f);
    cap->setStyleSheet("background: palette(window); padding: 1px;");
    v->addWidget(cap);
    captions.push_back(cap);
    auto* row = new QWidget(CategoryButtons1);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    std::vector<QToolButton*> buttons;
    for (int k : kCategories[c].pictures) {
      auto* b = new QToolButton(row);
      b->setObjectName(QString("CategoryButton%1").arg(k));
      b->setProperty("ImageIndex", k);
      b->setFixedSize(40, 40);
      b->setIconSize(QSize(32, 32));
      b->setCheckable(true);
      b->setAutoRaise(true);
      if (k >= 0 && k < static_cast<int>(pics.size())) b->setIcon(QIcon(pics[static_cast<std::size_t>(k)]));
      if (k == 38 || k == 48 || k == 1) {
        // These three carry a caption of their own, bold under the picture.
        b->setText(QString::number(k));
        b->setToolTip(QString::number(k));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(26, 26));
        QFont bf = b->font();
        bf.setBold(true);
        bf.setPixelSize(9);
        b->setFont(bf);
      }
      connect(b, &QToolButton::clicked, this, [this, b] { buttonClick(b); });
      h->addWidget(b);
      buttons.push_back(b);
    }
    h->addStretch(1);
    v->addWidget(row);
    categories.push_back(buttons);
  }
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(1, 1, 1, 1);
  outer->addWidget(CategoryButtons1);
  setFixedSize(249, 305);
  frmankeranordnung_aufloesung = zoomPercent();
}

void Tfrmankeranordnung::FormShow() {
  const DesignState& s = state();
  alt_dubpic = s.dub_pic;
  const int z = zoomPercent();
  setFixedSize(static_cast<int>(Round(249.0 * z / 100)), static_cast<int>(Round(305.0 * z / 100)));
  frmankeranordnung_aufloesung = z;
  if (frmHaupt)
    move(frmHaupt->x() + static_cast<int>(Round(z * 291 / 100.0)),
         frmHaupt->y() + static_cast<int>(Round(z * 135 / 100.0)));
  CategoryButtons1->show();
  for (auto& cat : categories)
    for (QToolButton* b : cat)
      if (b->property("ImageIndex").toInt() == s.dub_pic) selectedButton = b;
  for (auto& cat : categories)
    for (QToolButton* b : cat) b->setChecked(b == selectedButton);
  for (int c = 0; c < 5; ++c)
    captions[static_cast<std::size_t>(c)]->setText(QString(kCategories[c].digit) + " " + gui::L(c == 0 ? 551 : 552));
}

void Tfrmankeranordnung::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

void Tfrmankeranordnung::buttonClick(QToolButton* b) {
  selectedButton = b;
  state().dub_pic = b->property("ImageIndex").toInt();
  putPictureOnButton(state().dub_pic);
  accept();
}

void Tfrmankeranordnung::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    state().dub_pic = alt_dubpic;
    putPictureOnButton(alt_dubpic);
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

namespace gui {
void createAnkeranordnung() {
  if (!frmAnkeranordnung) frmAnkeranordnung = new Tfrmankeranordnung(frmHaupt);
}
void showAnkeranordnung() {
  createAnkeranordnung();
  if (const auto& user = testHooks().modal) {
    // A test acts as the user: shown without an event loop of its own, closed when left open.
    frmAnkeranordnung->show();
    user(Window::frmAnkeranordnung);
    if (frmAnkeranordnung->isVisible()) frmAnkeranordnung->reject();
    return;
  }
  frmAnkeranordnung->exec();
}
}  // namespace gui

}  // namespace qev
