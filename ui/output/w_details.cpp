/*
 * Builds a small fixed-size window of three caption and field pairs, and stacks from the top those
 * that the current options offer. montrer places the window the first time, then refreshes the
 * layout before showing it; dispose_details computes that layout without touching any widget. When
 * the user closes the window, the request goes to the create-one pane's check box, so that the box
 * and the window stay in step.
 */
#include "ui/output/w_details.hpp"

#include "ui/output/interface_creer_un.hpp"
#include "ui/output/legendes_ajustees.hpp"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

namespace veldarix {

namespace {

// Distance from the top of a caption to the top of its field. Each layout refresh applies it to
// the second and third fields, replacing the y they were built with: the second goes from 86 to 65
// + 23 = 88.
constexpr int ecart_champ = 23;

QFont police_13(const QWidget& controle, bool gras) {
    QFont police = controle.font();
    police.setPixelSize(13);
    police.setBold(gras);
    return police;
}

QLabel* label(QWidget* parent, const QString& texte, const char* nom, QRect geometrie) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    l->setTextFormat(Qt::PlainText);
    l->setFont(police_13(*l, true));
    l->setGeometry(geometrie);
    return l;
}

QLineEdit* champ(QWidget* parent, const char* nom, QRect geometrie, QLabel* titre) {
    auto* c = new QLineEdit(parent);
    c->setObjectName(QLatin1String(nom));
    c->setFont(police_13(*c, false));
    c->setGeometry(geometrie);
    c->setReadOnly(true);
    c->setEnabled(false);
    c->setAccessibleName(titre->text());
    // The field is disabled, and a style normally greys disabled text. Setting the same colours in
    // all three groups keeps the value black and readable.
    QPalette teintes = c->palette();
    for (const auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        teintes.setColor(groupe, QPalette::Base, QColor(0xE5, 0xE5, 0xE5));
        teintes.setColor(groupe, QPalette::Text, Qt::black);
    }
    c->setPalette(teintes);
    return c;
}

} // namespace

// Offered rows fill slots 1 to 3 of label_tops without gaps, in the order checksum, reel, legende;
// entry 0 is only padding, so that slots count from 1. A row that is not offered keeps the top
// passed in. With tops {0, 10, 65, 120}, no checksum and the other two offered, reel takes 10 with
// its field at 33, and legende takes 65 with its field at 88.
disposition_details dispose_details(const csp_partage_deux::colonnes& offerts,
                                    const std::array<int, 4>& label_tops, int top_label_reel,
                                    int top_label_legende) {
    disposition_details d;
    const int lignes_avant_reel = offerts.checksum ? 1 : 0;
    d.top_label_reel = offerts.reel ? label_tops[std::size_t(1 + lignes_avant_reel)] : top_label_reel;
    const int lignes_avant_legende = lignes_avant_reel + (offerts.reel ? 1 : 0);
    d.top_label_legende =
        offerts.legende ? label_tops[std::size_t(1 + lignes_avant_legende)] : top_label_legende;
    d.top_tf_reel = d.top_label_reel + ecart_champ;
    d.top_tf_legende = d.top_label_legende + ecart_champ;
    d.pas_detail = !offerts.checksum && !offerts.reel && !offerts.legende;
    return d;
}

w_details& w_details::instance() {
    // Held by a pointer that is not deleted here, so no widget destructor runs during static
    // destruction, when the application object may already be gone.
    static w_details* unique = new w_details;
    return *unique;
}

w_details::w_details() {
    setObjectName(QStringLiteral("w_details"));
    // Floats above the application's windows; a close button only.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // It comes with the create-one pane, as its companion, and leaves the keyboard where the user types.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(410, 177);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0xF1, 0xF1, 0xF1));
    setPalette(fond);
    setAutoFillBackground(true);
    setWindowTitle(titre_w_details);

    label_checksum_ =
        label(this, QStringLiteral(u"Caractère de contrôle"), "label_checksum", {10, 10, 151, 20});
    tf_checksum_ = champ(this, "tf_checksum", {10, 33, 75, 22}, label_checksum_);
    label_reel_ =
        label(this, QStringLiteral(u"Information réellement codée"), "label_reel", {10, 65, 202, 20});
    tf_reel_ = champ(this, "tf_reel", {10, 86, 390, 22}, label_reel_);
    label_legende_ = label(this, QStringLiteral(u"Légende"), "label_legende", {10, 120, 118, 20});
    tf_legende_ = champ(this, "tf_legende", {10, 143, 390, 22}, label_legende_);
    label_pas_detail_ = label(
        this, QStringLiteral(u"Le codage et les options choisis\nne fournissent aucun détail particulier"),
        "label_pas_detail", {label_checksum_->x(), 14, 360, 37});
    label_pas_detail_->hide();
    // Leaves the same margin on the right as on the left: 410 - 2 * 10 = 390 pixels at most.
    for (QLabel* l : {label_checksum_, label_reel_, label_legende_, label_pas_detail_})
        ajuste_legende(*l, width() - 2 * l->x());
    // Recorded once, while the captions still stand at their design places.
    // maj_interface_f_options moves them later, so their y can no longer serve as the slot
    // positions.
    label_tops = {0, label_checksum_->y(), label_reel_->y(), label_legende_->y()};
}

void w_details::montrer() {
    // Only the first showing places the window; later ones leave it where it was.
    if (!positionnee) {
        positionner(1);
        positionnee = true;
    }
    maj_interface_f_options();
    show();
}

void w_details::maj_interface_f_options() {
    const csp_partage_deux::colonnes offerts = csp_partage_deux::details();
    label_checksum_->setVisible(offerts.checksum);
    tf_checksum_->setVisible(offerts.checksum);
    label_reel_->setVisible(offerts.reel);
    tf_reel_->setVisible(offerts.reel);
    label_legende_->setVisible(offerts.legende);
    tf_legende_->setVisible(offerts.legende);
    // The present tops are passed in so that a hidden row stays where it is instead of jumping to
    // a slot that another row uses.
    const disposition_details d = dispose_details(offerts, label_tops, label_reel_->y(), label_legende_->y());
    label_reel_->move(label_reel_->x(), d.top_label_reel);
    label_legende_->move(label_legende_->x(), d.top_label_legende);
    tf_reel_->move(tf_reel_->x(), d.top_tf_reel);
    tf_legende_->move(tf_legende_->x(), d.top_tf_legende);
    label_pas_detail_->setVisible(d.pas_detail);
}

void w_details::closeEvent(QCloseEvent* event) {
    // The user's close only hides the window, through the pane's check box; the program's own close
    // (at quit) closes it.
    if (!event->spontaneous()) {
        QWidget::closeEvent(event); // the dialog's own would take it for Escape
        return;
    }
    // Refused here, because the check box handler does the hiding; accepting the event would close
    // the window while the box could still be ticked.
    event->ignore();
    sortie::creer_un().decoche_cb_details();
}

// Escape in a dialog arrives here. The base version would hide the window directly and leave the
// check box ticked.
void w_details::reject() {
    sortie::creer_un().decoche_cb_details();
}

} // namespace veldarix
