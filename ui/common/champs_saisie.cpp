#include "ui/common/champs_saisie.hpp"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QUrl>
#include <algorithm>
#include <optional>

namespace veldarix {

namespace {

std::function<QString()>& lecture_chaine_cb() {
    static std::function<QString()> lecture;
    return lecture;
}

QString presse_papiers() {
    return QGuiApplication::clipboard()->text();
}

QString sans_retours(QString texte) {
    texte.remove(QLatin1Char('\r'));
    texte.remove(QLatin1Char('\n'));
    return texte;
}

QString fins_de_ligne_natives(QString texte) {
    texte.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texte;
}

// Only the first item of a drag counts: a text file (of the generic text type) or plain text.
std::optional<QString> fichier_texte_glisse(const QMimeData& donnees) {
    if (!donnees.hasUrls() || donnees.urls().isEmpty() || !donnees.urls().first().isLocalFile())
        return std::nullopt;
    const QString chemin = donnees.urls().first().toLocalFile();
    if (QFileInfo(chemin).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return chemin;
}

bool depot_acceptable(const QMimeData* donnees) {
    return donnees && (fichier_texte_glisse(*donnees) || donnees->hasText());
}

// The text that a drop inserts, or nothing: an unreadable file inserts nothing, and so does the barcode
// string of the output window dragged back onto a field.
std::optional<QString> texte_depose(const QMimeData* donnees) {
    if (!donnees)
        return std::nullopt;
    if (const auto chemin = fichier_texte_glisse(*donnees)) {
        QFile fichier(*chemin);
        if (!fichier.open(QIODevice::ReadOnly))
            return std::nullopt;
        return QString::fromLocal8Bit(fichier.readAll());
    }
    if (!donnees->hasText())
        return std::nullopt;
    const QString texte = donnees->text();
    if (lecture_chaine_cb() && texte == lecture_chaine_cb()())
        return std::nullopt;
    return texte;
}

QMenu* menu_edition(QWidget* parent, bool selection_vide, bool texte_vide) {
    auto* menu = new QMenu(parent);
    const bool presse_papiers_vide = presse_papiers().isEmpty();
    const struct {
        QString legende;
        QKeySequence raccourci;
        bool desactive;
    } items[] = {
        {legendes_menu_edition[0], QKeySequence(QStringLiteral("Ctrl+X")), selection_vide},
        {legendes_menu_edition[1], QKeySequence(QStringLiteral("Ctrl+C")), selection_vide},
        {legendes_menu_edition[2], QKeySequence(QStringLiteral("Ctrl+V")), presse_papiers_vide},
        {legendes_menu_edition[3], QKeySequence(), selection_vide},
    };
    for (const auto& item : items) {
        QAction* action = menu->addAction(item.legende);
        action->setShortcut(item.raccourci);
        action->setEnabled(!item.desactive);
    }
    menu->addSeparator();
    QAction* tout = menu->addAction(legendes_menu_edition[5]);
    tout->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    tout->setEnabled(!texte_vide);
    return menu;
}

} // namespace

void definir_chaine_cb_a_dessiner(std::function<QString()> lecture) {
    lecture_chaine_cb() = std::move(lecture);
}

// --- textfield_saisie ---

textfield_saisie::textfield_saisie(QWidget* parent) : QLineEdit(parent) {
    setAcceptDrops(true);
    connect(this, &QLineEdit::textChanged, this, &textfield_saisie::Event_TextChange);
}

std::int64_t textfield_saisie::selstart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

std::int64_t textfield_saisie::sellength() const {
    return hasSelectedText() ? selectionLength() : 0;
}

void textfield_saisie::definir_selection(std::int64_t debut, std::int64_t longueur) {
    // A negative start puts the caret at the end.
    const int taille = static_cast<int>(text().size());
    const int depart = debut < 0 ? taille : static_cast<int>(std::min<std::int64_t>(debut, taille));
    const int etendue = static_cast<int>(std::clamp<std::int64_t>(longueur, 0, taille - depart));
    if (etendue > 0)
        setSelection(depart, etendue);
    else
        setCursorPosition(depart);
}

// The field's own edit (not setText, which forgets the undo history), so that Ctrl+Z gives it back, by
// itself: QLineEdit's insert() joins its text to the typing around it in one undo step, where Qt's own
// paste() sets a separation before and after.
void textfield_saisie::inserer_sans_eol(const QString& texte) {
    separe_annulation();
    insert(sans_retours(texte));
    separe_annulation();
}

// A caret move is the one public way to separate QLineEdit's undo steps: the caret steps off and back,
// unheard, to where it was. A selection needs none: removing it separates.
void textfield_saisie::separe_annulation() {
    if (hasSelectedText() || text().isEmpty())
        return;
    const int position = cursorPosition();
    const QSignalBlocker muet(this);
    setCursorPosition(position > 0 ? position - 1 : position + 1);
    setCursorPosition(position);
}

void textfield_saisie::coller() {
    inserer_sans_eol(presse_papiers());
}

void textfield_saisie::copier() {
    QGuiApplication::clipboard()->setText(selectedText());
}

void textfield_saisie::couper() {
    copier();
    inserer_sans_eol({});
}

QMenu* textfield_saisie::construit_menu_contextuel() {
    // Give back the selection that the contextual click may have changed.
    if (memo_selstart >= 1 || memo_sellength >= 1)
        definir_selection(memo_selstart, memo_sellength);
    return menu_edition(this, sellength() == 0, text().isEmpty());
}

void textfield_saisie::choix_menu_contextuel(const QString& legende) {
    if (legende == legendes_menu_edition[0])
        couper();
    else if (legende == legendes_menu_edition[1])
        copier();
    else if (legende == legendes_menu_edition[2])
        coller();
    else if (legende == legendes_menu_edition[3])
        inserer_sans_eol({});
    else if (legende == legendes_menu_edition[5])
        selectAll();
    memo_selstart = 0;
    memo_sellength = 0;
}

void textfield_saisie::Event_TextChange() {
    const QString texte = text();
    QString propre = texte;
    propre.remove(QLatin1Char('\n'));
    if (propre.size() < texte.size()) {
        setText(propre);
        definir_selection(-1, 0);
    }
    apres_nettoyage();
}

void textfield_saisie::apres_nettoyage() {
    emit TextChange();
}

void textfield_saisie::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = construit_menu_contextuel();
    const QAction* choix = menu->exec(event->globalPos());
    choix_menu_contextuel(choix ? choix->text() : QString());
    delete menu;
}

void textfield_saisie::mousePressEvent(QMouseEvent* event) {
    emit MouseDown();
    if (event->button() == Qt::RightButton) {
        memo_selstart = selstart();
        memo_sellength = sellength();
    }
    QLineEdit::mousePressEvent(event);
}

// The middle button pastes the primary selection (X11) at the caret its press placed, the field's own way,
// as Ctrl+V pastes the clipboard; Qt's own would keep a carriage return and join the typing's undo step.
void textfield_saisie::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* presse_papiers = QGuiApplication::clipboard();
    if (event->button() != Qt::MiddleButton || isReadOnly() || !presse_papiers->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    deselect();
    if (const QString selection = presse_papiers->text(QClipboard::Selection); !selection.isEmpty())
        inserer_sans_eol(selection);
    event->accept();
}

void textfield_saisie::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        coller();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void textfield_saisie::dragEnterEvent(QDragEnterEvent* event) {
    if (depot_acceptable(event->mimeData()))
        event->acceptProposedAction();
}

void textfield_saisie::dragMoveEvent(QDragMoveEvent* event) {
    if (depot_acceptable(event->mimeData()))
        event->acceptProposedAction();
}

bool textfield_saisie::depose(const QMimeData* donnees) {
    // The text goes in at the selection start, wherever it was dropped; the selected text stays after it.
    const auto texte = texte_depose(donnees);
    if (!texte)
        return false;
    definir_selection(selstart(), 0);
    inserer_sans_eol(*texte);
    return true;
}

void textfield_saisie::dropEvent(QDropEvent* event) {
    if (depose(event->mimeData()))
        event->acceptProposedAction();
}

// --- textarea_saisie ---

textarea_saisie::textarea_saisie(QWidget* parent) : QPlainTextEdit(parent) {
    setAcceptDrops(true);
    connect(this, &QPlainTextEdit::textChanged, this, &textarea_saisie::Event_TextChange);
}

std::int64_t textarea_saisie::selstart() const {
    return textCursor().selectionStart();
}

std::int64_t textarea_saisie::sellength() const {
    return textCursor().selectionEnd() - textCursor().selectionStart();
}

void textarea_saisie::definir_selection(std::int64_t debut, std::int64_t longueur) {
    const std::int64_t taille = toPlainText().size();
    const std::int64_t depart = debut < 0 ? taille : std::min(debut, taille);
    QTextCursor curseur = textCursor();
    curseur.setPosition(static_cast<int>(depart));
    curseur.setPosition(static_cast<int>(std::clamp<std::int64_t>(depart + longueur, depart, taille)),
                        QTextCursor::KeepAnchor);
    setTextCursor(curseur);
}

// Through the cursor (not setPlainText, which forgets the undo history), so that Ctrl+Z gives it back;
// in an edit block, as Qt's own paste, so that it is not merged with the typing before it.
void textarea_saisie::inserer_avec_eol(const QString& texte) {
    QTextCursor curseur = textCursor();
    curseur.beginEditBlock();
    curseur.insertText(Multiline ? fins_de_ligne_natives(texte) : sans_retours(texte));
    curseur.endEditBlock();
    setTextCursor(curseur);
}

void textarea_saisie::coller() {
    inserer_avec_eol(presse_papiers());
}

void textarea_saisie::copier() {
    QGuiApplication::clipboard()->setText(
        textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

void textarea_saisie::couper() {
    copier();
    inserer_avec_eol({});
}

QMenu* textarea_saisie::construit_menu_contextuel() {
    return menu_edition(this, sellength() == 0, toPlainText().isEmpty());
}

void textarea_saisie::choix_menu_contextuel(const QString& legende) {
    if (legende == legendes_menu_edition[0])
        couper();
    else if (legende == legendes_menu_edition[1])
        copier();
    else if (legende == legendes_menu_edition[2])
        coller();
    else if (legende == legendes_menu_edition[3])
        inserer_avec_eol({});
    else if (legende == legendes_menu_edition[5])
        selectAll();
}

void textarea_saisie::Event_TextChange() {
    const QString texte = toPlainText();
    if (!Multiline && texte.contains(QLatin1Char('\n'))) {
        const std::int64_t debut = selstart();
        setPlainText(QString(texte).remove(QLatin1Char('\n')));
        definir_selection(debut, 0);
    }
    emit TextChange();
}

void textarea_saisie::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = construit_menu_contextuel();
    const QAction* choix = menu->exec(event->globalPos());
    choix_menu_contextuel(choix ? choix->text() : QString());
    delete menu;
}

bool textarea_saisie::canInsertFromMimeData(const QMimeData* source) const {
    return source && source->hasText();
}

void textarea_saisie::insertFromMimeData(const QMimeData* source) {
    // Paste goes through the class's own insertion, which keeps the line ends as the native one.
    if (source && source->hasText())
        inserer_avec_eol(source->text());
}

void textarea_saisie::dragEnterEvent(QDragEnterEvent* event) {
    if (depot_acceptable(event->mimeData()))
        event->acceptProposedAction();
}

void textarea_saisie::dragMoveEvent(QDragMoveEvent* event) {
    if (depot_acceptable(event->mimeData()))
        event->acceptProposedAction();
}

bool textarea_saisie::depose(const QMimeData* donnees) {
    // The text goes in at the selection start, wherever it was dropped; the selected text stays after it.
    const auto texte = texte_depose(donnees);
    if (!texte)
        return false;
    definir_selection(selstart(), 0);
    inserer_avec_eol(*texte);
    return true;
}

void textarea_saisie::dropEvent(QDropEvent* event) {
    if (depose(event->mimeData()))
        event->acceptProposedAction();
}

} // namespace veldarix
