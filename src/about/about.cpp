#include "about.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "HelpWindow.h"
#include "LabelPlacement.h"
#include "LinkLabel.h"

namespace {

// Who made the solving method and the user interface.
const QString kCredit = QStringLiteral("Команда Lintabo");

template <class TControl>
TControl* Control(QWidget* parent, const char* name) {
  auto* control = new TControl(parent);  // owned by its parent
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

// The design's font where it exists, else the first face of Arial's widths found: fontconfig's own stand-in
// for a missing Windows font is often DejaVu Sans, too wide for the texts to keep their design places.
QFont DesignFont(const QString& family, int pointSize, QFont::Weight weight = QFont::Normal) {
  QFont font(family, pointSize, weight);
  font.setFamilies(
      {family, QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")});
  return font;
}

void SetBold(QLabel* label) {
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
}

void PlaceFitted(QLabel* label, const QRect& design) {
  label->setGeometry(FittedPlace(design, label->sizeHint(), label->alignment() & Qt::AlignRight));
}

// A caption and, right of it, the credit for that part of the work. A credit starts at its design place;
// one too long for that place ends where the place ends instead, at the panel's right margin.
void PlaceCredit(QLabel* caption, const QString& captionText, QPoint captionAt, QLabel* credit,
                 const QRect& creditDesign) {
  caption->setText(captionText);
  PlaceFitted(caption, {captionAt, QSize()});
  credit->setText(kCredit);
  SetBold(credit);
  credit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const QSize text = credit->sizeHint();
  credit->setGeometry(FittedPlace(creditDesign, text, text.width() > creditDesign.width()));
  credit->setGeometry(ClearOfCaption(credit->geometry(), caption->geometry()));
}

QMargins FrameMargins(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Panel1(Control<QFrame>(this, "Panel1")),
      ProductName(Control<QLabel>(Panel1, "ProductName")),
      Version(Control<QLabel>(Panel1, "Version")),
      Label2(Control<QLabel>(Panel1, "Label2")),
      Label4(Control<QLabel>(Panel1, "Label4")),
      Label3(Control<QLabel>(Panel1, "Label3")),
      Label5(Control<QLabel>(Panel1, "Label5")),
      Comments(Control<QLabel>(Panel1, "Comments")),
      Label1(Control<TLinkLabel>(Panel1, "Label1")),
      License(Control<QLabel>(Panel1, "License")),
      OKButton(Control<QPushButton>(this, "OKButton")) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("О программе"));
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8));
  setFixedSize(333, 276);
  setModal(true);

  // A box frame drawn sunken is a lowered outer and a raised inner bevel.
  Panel1->setGeometry(8, 8, 317, 221);
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel1->setLineWidth(1);
  Panel1->setMidLineWidth(0);

  ProductName->setText(QStringLiteral("Симплекс-метод линейного программирования с отсечениями Гомори "));
  ProductName->setFont(DesignFont(QStringLiteral("Arial"), 11, QFont::Bold));
  ProductName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  ProductName->setWordWrap(true);
  ProductName->setGeometry(8, 4, 305, 90);

  Version->setText(QStringLiteral("Версия 2.00"));
  Version->setAlignment(Qt::AlignRight | Qt::AlignTop);
  PlaceFitted(Version, {124, 68, 61, 13});

  PlaceCredit(Label2, QStringLiteral("Реализация метода:"), {8, 96}, Label4, {184, 96, 126, 13});
  PlaceCredit(Label3, QStringLiteral("Разработка графической оболочки:"), {8, 120}, Label5,
              {248, 120, 63, 13});

  Comments->setText(QStringLiteral("Как пользоваться программой, рассказывает"));
  Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Comments->setWordWrap(true);
  Comments->setGeometry(8, 164, 273, 21);

  Label1->setText(QStringLiteral("Руководство пользователя"));
  QFont linkFont = DesignFont(QStringLiteral("MS Sans Serif"), 10, QFont::Bold);
  linkFont.setUnderline(true);
  Label1->setFont(linkFont);
  QPalette linkPalette = Label1->palette();
  linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 128));  // navy
  Label1->setPalette(linkPalette);
  Label1->setCursor(Qt::PointingHandCursor);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PlaceFitted(Label1, {8, 184, 153, 16});
  connect(Label1, &TLinkLabel::clicked, this, &TAboutBox::Label1Click);

  // The last line of the panel, under the link, level with the texts' left edge.
  License->setText(QStringLiteral("Лицензия MIT"));
  License->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceFitted(License, {8, 203, 0, 13});

  // The default button: Enter anywhere in the box presses it.
  OKButton->setText(QStringLiteral("OK"));
  OKButton->setGeometry(131, 240, 75, 25);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::setVisible(bool visible) {
  // The move marks the place as chosen, so that later showings keep wherever the box was left.
  if (visible && !testAttribute(Qt::WA_Moved)) {
    const QWidget* mainWindow = parentWidget() ? parentWidget()->window() : nullptr;
    if (const QScreen* screen = mainWindow ? mainWindow->screen() : this->screen()) {
      // The box has no frame before it is first shown; the main window's, drawn by the same window
      // manager, stands in for it.
      const QMargins frame = mainWindow ? FrameMargins(*mainWindow) : QMargins();
      const QSize outer = size().grownBy(frame);
      move(screen->availableGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2));
    }
  }
  QDialog::setVisible(visible);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TAboutBox::OKButtonClick() { accept(); }

void TAboutBox::Label1Click() {
  accept();
  ShowUserGuide(parentWidget() ? parentWidget() : this);
}
