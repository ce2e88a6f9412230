#pragma once
// The font engine's seams for tests: its host (the broadcast, the current font, the folder chosen,
// the application's own fonts) and the receiver of an operation as the manual font pane is (a bar,
// alerts, the end of its busy state). Each writes its journal lines where vers points, its own
// journal unless the test points it at another fake's, so that one journal keeps every call in order.

#include "fonts/hote_polices.hpp"
#include "fonts/rapport_polices.hpp"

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

// The broadcast words go into the journal ("police").
class hote_polices_factice : public polices_fonctions::interface_hote_polices {
  public:
    QStringList journal;
    QStringList* vers = &journal;
    QString police_courante_;
    QString dossier_choisi;
    QStringList polices_application;

    void maj_depuis(mot_maj mot) override {
        const auto n = nom(mot);
        *vers << QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
    }
    QString police_courante() const override { return police_courante_; }
    void ajoute_police_application(const QString& fichier) override { polices_application << fichier; }
    void retire_police_application(const QString& fichier) override {
        polices_application.removeAll(fichier);
    }
    QString choisit_dossier_enregistrement(const QString&, const QString&) override { return dossier_choisi; }
};

// The end of an installation gives the controls back: "activer:0" in the journal.
class rapport_polices_factice final : public polices_fonctions::rapport_polices {
  public:
    explicit rapport_polices_factice(interface_messages* alertes = nullptr) : alertes_(alertes) {}
    QStringList journal;
    QStringList* vers = &journal;
    barre_factice barre_operation;

    polices_fonctions::interface_progression* barre() override { return &barre_operation; }
    interface_messages* alertes() override { return alertes_; }
    void termine() override { *vers << QStringLiteral("activer:0"); }

  private:
    interface_messages* alertes_;
};

} // namespace veldarix::essais
