#pragma once
// The font engine's host for tests: what it is told goes into one journal ("police", "activer:<n>");
// the current font, the folder chosen and the progress bar are the test's to set and read.

#include "fonts/hote_polices.hpp"

#include <QStringList>

namespace veldarix::essais {

class barre_factice final : public polices_fonctions::interface_progression {
  public:
    double valeur() const override { return valeur_; }
    void definir_valeur(double valeur) override { valeur_ = valeur; }
    void definir_maximum(double maximum) override { maximum_ = maximum; }
    double maximum() const { return maximum_; }

  private:
    double valeur_ = 0;
    double maximum_ = 0;
};

class hote_polices_factice : public polices_fonctions::interface_hote_polices {
  public:
    QStringList journal;
    barre_factice barre;
    QString police_courante_;
    QString dossier_choisi;
    QStringList polices_application;

    void maj_depuis(mot_maj mot) override {
        const auto n = nom(mot);
        journal << QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
    }
    polices_fonctions::interface_progression* pb_polices_manu() override { return &barre; }
    void activer_interface_manu(int n) override { journal << QStringLiteral("activer:%1").arg(n); }
    QString police_courante() const override { return police_courante_; }
    void ajoute_police_application(const QString& fichier) override { polices_application << fichier; }
    void retire_police_application(const QString& fichier) override {
        polices_application.removeAll(fichier);
    }
    QString choisit_dossier_enregistrement(const QString&, const QString&) override { return dossier_choisi; }
};

} // namespace veldarix::essais
