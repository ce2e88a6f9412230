#include "ui/fonts/w_polices.hpp"

#include "ui/common/icone_produit.hpp"
#include "ui/common/label_centre.hpp"

#include <QLabel>
#include <QPixmap>
#include <QProgressBar>

namespace veldarix {

w_polices& w_polices::instance() {
    static w_polices* fenetre = new w_polices;
    return *fenetre;
}

w_polices::w_polices() {
    setWindowTitle(QStringLiteral("Veldarix"));
    // A movable dialog without close, minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(480, 155);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(241, 241, 241));
    setPalette(fond);
    setAutoFillBackground(true);

    canvas_logo_ = new QLabel(this);
    canvas_logo_->setGeometry(20, 20, 64, 64);
    canvas_logo_->setPixmap(QPixmap::fromImage(icone_produit(64)));

    pb_polices_ = new QProgressBar(this);
    pb_polices_->setGeometry(20, 121, 440, 20);
    pb_polices_->setRange(0, 0);
    pb_polices_->setValue(0);
    pb_polices_->setTextVisible(false);

    label_message_ = new label_centre(this);
    // The message ends 6 pixels above the bar.
    label_message_->setGeometry(111, 13, 349, pb_polices_->y() - 6 - 13);
    label_message_->marge = 0;
    label_message_->centrage_vertical = QStringLiteral("center");
    label_message_->Bold = true;
    label_message_->TextColor = QColor(0x8C, 0x07, 0x36);
}

double w_polices::valeur() const {
    return pb_polices_->value();
}

void w_polices::definir_valeur(double valeur) {
    pb_polices_->setValue(int(valeur));
    pb_polices_->repaint();
}

void w_polices::definir_maximum(double maximum) {
    pb_polices_->setMaximum(int(maximum));
}

void w_polices::affiche_texte(const QString& texte) {
    label_message_->Text = texte;
    // The interface font runs wider than the design's: a long message is set smaller to stay above
    // the bar.
    label_message_->FontSize = 13;
    label_message_->FontSize = taille_qui_tient(*label_message_, texte);
    label_message_->update();
}

} // namespace veldarix
