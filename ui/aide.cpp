#include "aide.h"

#include "images.h"
#include "langue.h"
#include "platform/gestionnaire_fiches.h"
#include "platform/titre_seul.h"
#include "police.h"
#include "ui_form2.h"

#include <version.h>

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QWindow>

#include <array>
#include <string>

namespace {

constexpr int NOMBRE_LIGNES = 66;
constexpr int LIGNE_CREDIT = 2;

// The edition's lines of the help text, translated where they are shown.
[[maybe_unused]] constexpr const char *LIGNES_PLATEAUX[] = {
    QT_TRANSLATE_NOOP("aide", "-  8 X 8 pour les petits"),
    QT_TRANSLATE_NOOP("aide", "- 10 X 10 valeur par défaut"),
    QT_TRANSLATE_NOOP("aide", "- 12 X 12 pour les passionnés"),
    QT_TRANSLATE_NOOP("aide", "- 14 X 14 pour les inconditionnels."),
    QT_TRANSLATE_NOOP("aide", "- 16 X 16"),
    QT_TRANSLATE_NOOP("aide", "- 18 X 18"),
    QT_TRANSLATE_NOOP("aide", "- 20 X 20"),
    QT_TRANSLATE_NOOP("aide", "- 22 X 22.")};

QString depuis_utf8(std::string_view texte) {
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

QString traduit(std::string_view texte) {
  return QCoreApplication::translate("aide", std::string(texte).c_str());
}

// The help's texts in the program's language: the designed text, then what
// the program offers beyond it.
QString dossier_aide() {
  return langue_choisie() == Langue::francais ? QStringLiteral(":/aide/")
                                              : QStringLiteral(":/aide/en/");
}

QStringList lignes_du_fichier(const QString &nom) {
  QFile fichier(dossier_aide() + nom);
  if (!fichier.open(QIODevice::ReadOnly)) {
    return {};
  }
  QStringList lignes = QString::fromUtf8(fichier.readAll()).split(u'\n');
  if (!lignes.isEmpty() && lignes.constLast().isEmpty()) {
    lignes.removeLast();
  }
  return lignes;
}

// The text lives in the resources with markers where the two programs differ.
QStringList texte_aide(const quintarel::Edition &edition) {
  QStringList lignes = lignes_du_fichier(QStringLiteral("aide.txt"));
  // Exactly the lines the memo's designed text is indexed by.
  while (lignes.size() > NOMBRE_LIGNES) {
    lignes.removeLast();
  }
  while (lignes.size() < NOMBRE_LIGNES) {
    lignes.append(QString());
  }
  for (QString &ligne : lignes) {
    if (ligne == u"@ligne_version@") {
      ligne = depuis_utf8(edition.ligne_version);
    }
    for (std::size_t i = 0; i < edition.lignes_plateaux.size(); ++i) {
      if (ligne == QStringLiteral("@lignes_plateaux[%1]@").arg(i)) {
        ligne = traduit(edition.lignes_plateaux[i]);
      }
    }
  }
  for (QString ligne : lignes_du_fichier(QStringLiteral("aide_suite.txt"))) {
    ligne.replace(QStringLiteral("@programme@"), depuis_utf8(edition.programme));
    ligne.replace(QStringLiteral("@version@"), QStringLiteral(QUINTAREL_VERSION));
    lignes.append(ligne);
  }
  return lignes;
}

} // namespace

QString ligne_credit() {
  QString alphabet;
  for (char16_t c = u'A'; c <= u'Z'; ++c) {
    alphabet += QChar(c);
  }
  for (char16_t c = u'a'; c <= u'z'; ++c) {
    alphabet += QChar(c);
  }
  alphabet += QStringLiteral(" '-");

  static constexpr std::array<int, 21> positions{11, 53, 4,  42, 46, 34, 41, 30, 52, 29, 30,
                                                 52, 16, 46, 34, 39, 45, 26, 43, 30, 37};
  QString credit;
  for (int position : positions) {
    credit += alphabet.at(position);
  }
  return credit;
}

TForm2::TForm2(const quintarel::Edition &edition, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(new Ui::Form2) {
  ui_->setupUi(this);
  Panel1 = ui_->Panel1;
  Image1 = ui_->Image1;
  Image1->setPixmap(image(QStringLiteral("logo")));
  BtnOk = ui_->BtnOk;
  MoAide = ui_->MoAide;
  setFont(police_fiche());

  // The window keeps the system's button-face colour whatever the style's window colour.
  QPalette palette_fiche = palette();
  palette_fiche.setColor(QPalette::Window, palette_fiche.color(QPalette::Button));
  setPalette(palette_fiche);

  MoAide->setPlainText(texte_aide(edition).join(u'\n'));
  // Read first by a screen reader as the focus lands on the memo.
  MoAide->setAccessibleName(QCoreApplication::translate("aide", "Texte de l'aide"));

  garde_hors_icone(*this);
  installEventFilter(this);
  for (QWidget *enfant : findChildren<QWidget *>()) {
    enfant->installEventFilter(this);
  }
  FormCreate(this);
}

TForm2::~TForm2() {
  delete ui_;
}

QString TForm2::ligne(int index) const {
  return MoAide->document()->findBlockByNumber(index).text();
}

int TForm2::nombre_lignes() const {
  return MoAide->document()->blockCount();
}

void TForm2::remplace_ligne(int index, const QString &texte) {
  QTextCursor curseur(MoAide->document()->findBlockByNumber(index));
  curseur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  curseur.insertText(texte);
}

void TForm2::FormCreate(QObject * /*Sender*/) {
  remplace_ligne(LIGNE_CREDIT,
                 ligne_credit() + QCoreApplication::translate("aide", " - août 2000"));
}

void TForm2::FormShow(QObject * /*Sender*/) {
  BtnOk->setFocus();
}

void TForm2::FormKeyDown(QObject * /*Sender*/, int &Key, Qt::KeyboardModifiers /*Shift*/) {
  if (Key == Qt::Key_Escape) {
    close();
  }
}

bool TForm2::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    // A key the focused control ignores travels up to its parents: preview it
    // once, where it first arrives.
    QWidget *destinataire = focusWidget() ? focusWidget() : this;
    if (watched == destinataire) {
      auto *touche = static_cast<QKeyEvent *>(event);
      int code = touche->key();
      FormKeyDown(this, code, touche->modifiers());
    }
  }
  return QDialog::eventFilter(watched, event);
}

void centre_aide(QWidget &aide, const QWidget &principale) {
  const QRect p = principale.frameGeometry();
  const QSize a = aide.frameGeometry().size();
  aide.move((p.width() - a.width()) / 2 + p.left(), (p.height() - a.height()) / 2 + p.top());
}

void TForm2::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  titre_seul(*this);
  FormShow(this);
  rend_clavier(this);
}

void TForm2::setVisible(bool visible) {
  QDialog::setVisible(visible);
  // Qt writes its own Motif hints as it maps the window, asking for every
  // function when no button is wanted: ours go in after it, and a window
  // manager reads them again when they change.
  if (visible) {
    titre_seul(*this);
  }
}

bool TForm2::event(QEvent *event) {
  const bool resultat = QDialog::event(event);
  // The decorations' size is unknown until a window manager has decorated the window
  // once: the first showing was centred without it.
  if (!centree_avec_decor_ && isVisible() && event->type() == QEvent::Move &&
      windowHandle() != nullptr && !windowHandle()->frameMargins().isNull()) {
    centree_avec_decor_ = true;
    if (parentWidget() != nullptr) {
      centre_aide(*this, *parentWidget()->window());
    }
  }
  return resultat;
}

void TForm2::keyPressEvent(QKeyEvent *event) {
  // Esc is the preview's business; the dialog must not close a second time.
  if (event->key() == Qt::Key_Escape) {
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}
