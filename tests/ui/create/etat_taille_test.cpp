// The sizing state: which family's bodies each symbology reads and writes, and the repair of bodies
// and legend index read from the preferences or a state file, for every family.

#include "ui/create/etat_taille.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace veldarix::creer_un;

TEST(EtatTaille, FamillesParCodage) {
    for (std::int64_t n : {1, 2, 4, 5, 20})
        EXPECT_EQ(famille_de(n, false), famille_taille::ean_upc) << n;
    EXPECT_EQ(famille_de(13, false), famille_taille::itf);
    EXPECT_EQ(famille_de(12, false), famille_taille::gs1_128);
    EXPECT_EQ(famille_de(12, true), famille_taille::lineaire);
    for (std::int64_t n : {3, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19, 21, 22, 23})
        EXPECT_EQ(famille_de(n, false), famille_taille::lineaire) << n;
}

TEST(EtatTaille, CorpsParFamille) {
    etat_taille e;
    // GS1-128 in its own fonts keeps whole points: 75.9 is stored as 75.
    definit_corps_reel(e, famille_taille::gs1_128, longueur::points(75.9));
    EXPECT_EQ(e.corps_reel_GS1_128, 75);
    // ITF-14 is set at its nominal body; a real body written for it is dropped.
    definit_corps_reel(e, famille_taille::itf, longueur::points(50));
    EXPECT_EQ(corps_reel(e, famille_taille::itf), longueur::points(120));
    EXPECT_EQ(e.corps_nominal_ITF, 120);

    // The GS1-128 size row switches which fields are read, without copying: the linear bodies come back.
    e.corps_nominal_1D = 24;
    contexte_taille gs1;
    gs1.numero_codage = 12;
    EXPECT_EQ(corps_nominal(e, gs1), 90);
    gs1.gs1_en_c128 = true;
    EXPECT_EQ(corps_nominal(e, gs1), 24);

    // EAN-13 at 48, Code 39 sized meanwhile, EAN-13 again: 48.
    definit_corps_nominal(e, famille_de(1, false), 48);
    definit_corps_nominal(e, famille_de(3, false), 72);
    definit_corps_reel(e, famille_de(3, false), longueur::points(80));
    EXPECT_EQ(corps_nominal(e, famille_de(1, false)), 48);
    EXPECT_EQ(corps_reel(e, famille_de(1, false)), longueur::points(36));
}

TEST(EtatTaille, ReparationDuCorpsDeLaFamilleEnCours) {
    // 37 is no EAN-13 body: the first of the list; a real body of 1000 becomes the nominal one.
    etat_taille e;
    e.corps_nominal_ean_upc = 37;
    e.corps_reel_ean_upc = longueur::points(1000);
    e.indice_legende = 1;
    repare_corps_importes(e, 1, false);
    EXPECT_EQ(e.corps_nominal_ean_upc, 30);
    EXPECT_EQ(e.corps_reel_ean_upc, longueur::points(30));

    // The list is the one of the legend row the pop-up will show: CIP 39 shows its legend whatever
    // the index, so 12 (a body of Code 39 without legend) has no font there.
    etat_taille cip;
    cip.indice_legende = 0;
    cip.corps_nominal_1D = 12;
    repare_corps_importes(cip, 17, false);
    EXPECT_EQ(cip.corps_nominal_1D, 24);
}

TEST(EtatTaille, ReparationDeToutesLesFamilles) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct cas {
        const char* quoi;
        etat_taille importe;
        etat_taille repare;
    };
    const auto etat = [](std::int64_t ean_n, double ean_r, std::int64_t itf, std::int64_t gs1_n,
                         std::int64_t gs1_r, std::int64_t l_n, double l_r, std::int64_t legende) {
        etat_taille e;
        e.corps_nominal_ean_upc = ean_n;
        e.corps_reel_ean_upc = longueur::points(ean_r);
        e.corps_nominal_ITF = itf;
        e.corps_nominal_GS1_128 = gs1_n;
        e.corps_reel_GS1_128 = gs1_r;
        e.corps_nominal_1D = l_n;
        e.corps_reel_1D = longueur::points(l_r);
        e.indice_legende = legende;
        return e;
    };
    // Imported while Code 39 is in use: the other three families are repaired as well.
    const cas table[] = {
        {"zeros everywhere", etat(0, 0, 0, 0, 0, 0, 0, 1), etat(18, 18, 75, 56, 56, 24, 24, 1)},
        {"not numbers", etat(36, nan, 120, 90, 90, 36, inf, 1), etat(36, 36, 120, 90, 90, 36, 36, 1)},
        {"negative and huge", etat(-5, -3, 100, 61, 5000, 36, -inf, 1), etat(18, 18, 75, 56, 56, 36, 36, 1)},
        {"bodies of the right families kept", etat(84, 100.5, 144, 59, 59, 84, 998.9, 1),
         etat(84, 100.5, 144, 59, 59, 84, 998.9, 1)},
        {"legend index beyond the rows", etat(36, 36, 120, 90, 90, 36, 36, 7),
         etat(36, 36, 120, 90, 90, 36, 36, 3)},
        {"legend index below the rows", etat(36, 36, 120, 90, 90, 12, 12, -2),
         etat(36, 36, 120, 90, 90, 12, 12, 0)},
        {"Code 39 without legend at 84", etat(36, 36, 120, 90, 90, 84, 84, 0),
         etat(36, 36, 120, 90, 90, 12, 84, 0)},
    };
    for (const cas& c : table) {
        etat_taille e = c.importe;
        repare_corps_importes(e, 3, false);
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(e.corps_nominal_ean_upc, c.repare.corps_nominal_ean_upc);
        EXPECT_EQ(e.corps_reel_ean_upc, c.repare.corps_reel_ean_upc);
        EXPECT_EQ(e.corps_nominal_ITF, c.repare.corps_nominal_ITF);
        EXPECT_EQ(e.corps_nominal_GS1_128, c.repare.corps_nominal_GS1_128);
        EXPECT_EQ(e.corps_reel_GS1_128, c.repare.corps_reel_GS1_128);
        EXPECT_EQ(e.corps_nominal_1D, c.repare.corps_nominal_1D);
        EXPECT_EQ(e.corps_reel_1D, c.repare.corps_reel_1D);
        EXPECT_EQ(e.indice_legende, c.repare.indice_legende);
    }
}
