/*
 * Builds a small floating tool window with a topic list, the text of the current step and two
 * arrows, and passes what the user does in it to the main window. The walkthrough moves by words
 * given to w_main::maj_formation: "-" and "+" from the arrows, "=" to refresh, an empty string on
 * closing. montrer and cacher keep visibility, the menu's check mark and the "formation" broadcast
 * in step. The main window is looked up at each use, and its part is skipped when there is none.
 */
#include "ui/shell/formation_provisoire.hpp"

#include "foundation/widgets/page_web.hpp"
#include "ui/shell/boutons_aide.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/shell/page.hpp"
#include "ui/shell/services_volets.hpp"
#include "ui/shell/w_main.hpp"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace veldarix::shell {

formation_provisoire::formation_provisoire() : QWidget(nullptr, Qt::Tool) {
    setWindowTitle(QStringLiteral("Autoformation"));
    setFixedSize(300, 430);
    auto* disposition = new QVBoxLayout(this);
    popup_formation_ = new QComboBox(this);
    w_formation_initialise(*popup_formation_);
    // A combo box selects its first row as soon as it is filled; -1 leaves it blank until
    // maj_popup finds the topic.
    popup_formation_->setCurrentIndex(-1);
    label_message_ = new QLabel(this);
    label_message_->setWordWrap(true);
    label_message_->setTextFormat(Qt::PlainText);
    label_message_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    fleche_precedente_ = new QPushButton(QStringLiteral("◀"), this);
    fleche_suivante_ = new QPushButton(QStringLiteral("▶"), this);
    fleche_precedente_->setAccessibleName(QStringLiteral("Étape précédente"));
    fleche_suivante_->setAccessibleName(QStringLiteral("Étape suivante"));
    auto* fleches_ = new QHBoxLayout;
    fleches_->addWidget(fleche_precedente_);
    fleches_->addWidget(fleche_suivante_);
    disposition->addWidget(popup_formation_);
    disposition->addWidget(label_message_, 1);
    disposition->addLayout(fleches_);
    auto bouge = [](const char* mot) {
        if (w_main* fenetre = w_main::courante()) {
            fenetre->maj_formation(QString::fromLatin1(mot));
        }
    };
    connect(fleche_precedente_, &QPushButton::clicked, this, [bouge] { bouge("-"); });
    connect(fleche_suivante_, &QPushButton::clicked, this, [bouge] { bouge("+"); });
    // activated comes only from a user's choice, so the setCurrentIndex of maj_popup does not send
    // the main window to a content again.
    connect(popup_formation_, &QComboBox::activated, this, [this](int ligne) {
        // Rows with a number of 0 or more lead to a content; negative ones are commands told apart
        // by their caption, which must match the texts below exactly.
        const std::int64_t contenu = popup_formation_->itemData(ligne).toLongLong();
        if (contenu >= 0) {
            if (w_main* fenetre = w_main::courante()) {
                fenetre->montrer(contenu, 2);
            }
        } else if (popup_formation_->itemText(ligne) == u"Consulter la documentation par Internet") {
            bibliotheque::lance_html_racine_site(QStringLiteral("utiliser.html"));
        } else if (popup_formation_->itemText(ligne) == u"Quitter le mode d'autoformation") {
            cacher();
        }
    });
    affiche_etape({}, {}, 0);
}

void formation_provisoire::montrer() {
    w_main* fenetre = w_main::courante();
    // Placed once, so a window the user has moved stays there: with the main window's left edge at
    // 500, 500 - 300 - 10 puts it at 190.
    if (!placee_ && fenetre != nullptr) {
        move(fenetre->frameGeometry().left() - width() - 10, fenetre->y());
        placee_ = true;
    }
    menu_w_main::instance().menu_formation()->setChecked(true);
    show();
    // Must follow show(), since maj returns at once while the window is hidden.
    maj(1);
    if (fenetre != nullptr) {
        fenetre->maj_depuis(mot_maj::formation);
    }
}

void formation_provisoire::cacher() {
    w_main* fenetre = w_main::courante();
    if (fenetre != nullptr) {
        if (auto* accueil = dynamic_cast<volet_accueil*>(fenetre->p_accueil)) {
            accueil->transfert_en_cacher_w_formation();
        }
        fenetre->maj_formation(QString());
    }
    menu_w_main::instance().menu_formation()->setChecked(false);
    hide();
    minimisee = false;
    // Broadcast last, so that receivers find the window hidden and the tick gone.
    if (fenetre != nullptr) {
        fenetre->maj_depuis(mot_maj::formation);
    }
}

void formation_provisoire::maj(std::int64_t mode) {
    if (!isVisible() || mode == 0) {
        return;
    }
    if (mode == 1) {
        maj_popup();
    }
    if (w_main* fenetre = w_main::courante()) {
        fenetre->maj_formation(QStringLiteral("="));
    }
}

void formation_provisoire::maj_popup() {
    const w_main* fenetre = w_main::courante();
    if (fenetre != nullptr) {
        // findData gives -1 for a content without a row, which clears the selection.
        const int ligne =
            popup_formation_->findData(QVariant::fromValue<qlonglong>(fenetre->contenu_courant));
        popup_formation_->setCurrentIndex(ligne);
    }
}

void formation_provisoire::affiche_etape(const QString& texte, const QString& url,
                                         std::int64_t nouvelles_fleches) {
    message = texte;
    url_savoir_plus = url;
    fleches = nouvelles_fleches;
    label_message_->setText(texte);
    // Step 1 enables only the next arrow, 2 both, 3 only the previous one, and 0 neither.
    fleche_precedente_->setEnabled(fleches >= 2);
    fleche_suivante_->setEnabled(fleches == 1 || fleches == 2);
}

} // namespace veldarix::shell
