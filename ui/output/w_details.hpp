#pragma once
// The details window beside the create-one pane: the check characters, the data really encoded and
// the legend of the last result. Only the rows that the current symbology and its options offer are
// shown, stacked from the top, or a sentence saying that there is no particular detail. It only
// displays: the create-one pane fills and empties its fields. Its close button hides it and unticks
// the pane's details check box.

#include "ui/common/w_secondaire.hpp"
#include "ui/file/jobs/colonnes_supplementaires.hpp"

#include <array>

class QLabel;
class QLineEdit;

namespace veldarix {

// Where the rows stand for these switches. The labels of the rows shown take the row positions in
// order from the top (the check characters' never moves); a hidden row's label keeps its top. Each
// field stands 23 below its label.
struct disposition_details {
    int top_label_reel = 0;
    int top_label_legende = 0;
    int top_tf_reel = 0;
    int top_tf_legende = 0;
    bool pas_detail = false;
};
disposition_details dispose_details(const csp_partage_deux::colonnes& offerts,
                                    const std::array<int, 4>& label_tops, int top_label_reel,
                                    int top_label_legende);

inline const QString titre_w_details = QStringLiteral(u"Détails de la transcription - Veldarix");

class w_details : public w_secondaire {
    Q_OBJECT
  public:
    // The single instance, created hidden on first use.
    static w_details& instance();
    // Shows the window, placed over the application's window at its first showing only.
    void montrer();
    // Shows the rows that the current symbology and options offer (the detail switches, read each
    // time), stacked from the top.
    void maj_interface_f_options();

    QLabel* label_checksum() const { return label_checksum_; }
    QLabel* label_reel() const { return label_reel_; }
    QLabel* label_legende() const { return label_legende_; }
    QLabel* label_pas_detail() const { return label_pas_detail_; }
    QLineEdit* tf_checksum() const { return tf_checksum_; }
    QLineEdit* tf_reel() const { return tf_reel_; }
    QLineEdit* tf_legende() const { return tf_legende_; }

    bool positionnee = false;

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape acts as the close button.
    void reject() override;

  private:
    w_details();

    std::array<int, 4> label_tops{};
    QLabel* label_checksum_;
    QLineEdit* tf_checksum_;
    QLabel* label_reel_;
    QLineEdit* tf_reel_;
    QLabel* label_legende_;
    QLineEdit* tf_legende_;
    QLabel* label_pas_detail_;
};

} // namespace veldarix
