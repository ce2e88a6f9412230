/*
 * Builds a plain pane for a content number and answers the page protocol by appending one line per
 * call to journal. The constructor picks one of two renderings: a centred title label held by a
 * layout, or, for the about content, no child widget and everything painted in paintEvent. The
 * number kept in contenu_ drives that same choice again at each mouse press and repaint.
 */
#include "ui/shell/page_provisoire.hpp"

#include "ui/common/icone_produit.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/demarrage_fenetre.hpp"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace veldarix::shell {
namespace {

// A number without a description gives an empty title, so callers need no null check of their own.
QString titre(std::int64_t contenu) {
    const description_contenu* d = description(contenu);
    return d != nullptr ? QString::fromUtf8(d->titre) : QString();
}

QString mot_lisible(std::string_view mot) {
    // The length is passed along because a string_view need not end with a zero byte.
    return QString::fromLatin1(mot.data(), static_cast<qsizetype>(mot.size()));
}

QLabel* etiquette(const QString& texte, int taille, bool gras, QWidget* parent) {
    auto* label = new QLabel(texte, parent);
    // Keeps Qt from guessing at rich text when a title looks like markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont police = label->font();
    police.setPixelSize(taille);
    police.setBold(gras);
    label->setFont(police);
    return label;
}

} // namespace

QString message_provisoire(std::int64_t contenu) {
    // The name between guillemets stays whole, as the program's own texts write it.
    return QStringLiteral("Volet «\u00A0%1\u00A0».").arg(titre(contenu).replace(u' ', u'\u00A0'));
}

page_provisoire::page_provisoire(std::int64_t contenu, QWidget* parent)
    : classe_page(parent), contenu_(contenu) {
    const bool onglet = est_onglet(contenu);
    resize(640, onglet ? 400 : 430);
    const description_contenu* d = description(contenu);
    setObjectName(d != nullptr ? QString::fromLatin1(d->classe) : QStringLiteral("page_provisoire"));
    setAccessibleName(titre(contenu));
    if (contenu == contenu::apropos) {
        // Leaving before the layout is made keeps any label from covering the painting.
        return; // drawn by paintEvent
    }
    auto* disposition = new QVBoxLayout(this);
    // This stretch and the one after the label share the spare height equally, which centres the
    // title vertically.
    disposition->addStretch();
    disposition->addWidget(etiquette(titre(contenu), 20, true, this));
    disposition->addStretch();
}

void page_provisoire::Event_init_formation_page(QString& message, QString&) {
    message = message_provisoire(contenu_);
}

void page_provisoire::maj_depuis(mot_maj mot) {
    journal << QStringLiteral("maj_depuis ") + mot_lisible(nom(mot));
}

void page_provisoire::import_export_parametres(contexte_parametres contexte, direction_parametres direction) {
    journal << QStringLiteral("import_export ") + mot_lisible(nom(contexte)) + u' ' +
                   mot_lisible(nom(direction));
}

void page_provisoire::montrer() {
    journal << QStringLiteral("montrer");
}

void page_provisoire::cacher(const QString& quoi) {
    // An empty quoi would leave a trailing space: trimmed, the entry is "cacher", while "tout"
    // gives "cacher tout".
    journal << (QStringLiteral("cacher ") + quoi).trimmed();
}

bool page_provisoire::quitter() {
    // Logged before the answer, so a refused quit leaves its entry too.
    journal << QStringLiteral("quitter");
    return accepte_de_quitter;
}

void page_provisoire::mousePressEvent(QMouseEvent* event) {
    if (contenu_ == contenu::apropos) {
        // Called whether or not the splash is still running; the base class gets the press
        // afterwards in both cases.
        termine_splash_par_clic();
    }
    classe_page::mousePressEvent(event);
}

// The about pane's stand-in: the product's name and icon, and while the program starts, a word that
// it is starting.
void page_provisoire::paintEvent(QPaintEvent* event) {
    classe_page::paintEvent(event);
    if (contenu_ != contenu::apropos) {
        return;
    }
    QPainter peintre(this);
    // Dividing by 2.0 keeps the half pixel of an odd width: 640 puts the icon at x = 288, 641 at
    // 288.5.
    peintre.drawImage(QPointF((width() - 64) / 2.0, 50), icone_produit(64));
    QFont police = font();
    police.setPixelSize(34);
    police.setBold(true);
    peintre.setFont(police);
    peintre.setPen(QColor(0x8C, 0x07, 0x36));
    peintre.drawText(QRect(0, 120, width(), 60), Qt::AlignCenter, QStringLiteral("Veldarix"));
    police.setPixelSize(13);
    police.setBold(false);
    peintre.setFont(police);
    peintre.setPen(Qt::black);
    peintre.drawText(QRect(0, 190, width(), 24), Qt::AlignCenter,
                     QStringLiteral("Codes-barres en polices de caractères"));
    // Asked again at each repaint, so the line stays on screen until a repaint that follows the
    // splash's end.
    if (splash_en_cours()) {
        peintre.drawText(QRect(0, 330, width(), 24), Qt::AlignCenter,
                         QStringLiteral("Lancement en cours..."));
    }
}

} // namespace veldarix::shell
