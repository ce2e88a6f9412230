// Cutting the command line into items, the report for items that cannot be interpreted, and the
// escapes of a data item.

#include "app/ligne_commande.hpp"
#include "app/transcription_instantanee.hpp"
#include "instantane/arguments_utf8.hpp"
#include "instantane/decoupe_arguments.hpp"
#include "instantane/transcription_ligne_commande.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

using namespace veldarix;

namespace {

using app::forme_ligne_commande;

TEST(decoupe_ligne_commande, formes) {
    struct cas {
        QStringList arguments;
        QStringList items;
        forme_ligne_commande forme;
        int chemin; // -1: none
    };
    const cas table[] = {
        {{}, {}, forme_ligne_commande::aucune, -1},
        {{"\"\""}, {}, forme_ligne_commande::aucune, -1},
        {{"-psn_0_12345"}, {}, forme_ligne_commande::aucune, -1},
        {{"\"-o\""}, {"-o"}, forme_ligne_commande::options, -1},
        {{"-s", "U8", "10", "P0110", "", "x"},
         {"-s", "U8", "10", "P0110", "", "x"},
         forme_ligne_commande::options,
         -1},
        // Items that are not the arguments themselves: a space inside one, a backslash before the joining
        // space, ends trimmed.
        {{"-s", "U8", "a b", "c\\", "d"},
         {"-s", "U8", "a", "b", "c", "d"},
         forme_ligne_commande::options,
         -1},
        {{"-s", "U8", "x\"", ""}, {"-s", "U8", "x"}, forme_ligne_commande::options, -1},
        {{"-s", "U8", "", "x\u00A0"}, {"-s", "U8", "", "x"}, forme_ligne_commande::options, -1},
        {{"-p", "/tmp/a b/c.txt"}, {"-p", "/tmp/a b/c.txt"}, forme_ligne_commande::options, 1},
        {{"-P", "/tmp/a\\", "b/c.txt"}, {"-P", "/tmp/a b/c.txt"}, forme_ligne_commande::options, 1},
        {{"-p"}, {"-p"}, forme_ligne_commande::options, -1},
        {{"/tmp/a\\ b.veldarix"}, {"/tmp/a b.veldarix"}, forme_ligne_commande::chemin, 0},
        {{"\u00A0/tmp/x.txt\u00A0"}, {"/tmp/x.txt"}, forme_ligne_commande::chemin, 0},
    };
    for (const cas& c : table) {
        const app::ligne_commande ligne = app::decoupe_ligne_commande(c.arguments);
        EXPECT_EQ(ligne.items, c.items) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(ligne.forme, c.forme) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(ligne.position_chemin.value_or(-1), c.chemin) << c.arguments.join(u' ').toStdString();
    }
}

// An argument reads as Qt reads the process's arguments, malformed UTF-8 included.
TEST(texte_argument, comme_qt_lit_les_arguments) {
    for (const char* argument :
         {"", "4006381333931", "-s", "é€😀", "a\xC3", "\xE2\x82z", "\xFF\xFE", "\xC0\xAF§", "\xEF\xBB\xBFx",
          "x\xEF\xBB\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE0\x80\xAF", "\xF0\x9F\x98"}) {
        EXPECT_EQ(app::texte_argument(argument), QString::fromLocal8Bit(argument)) << argument;
    }
}

// The options are compared as Qt compares texts with the letter case ignored: every unit of the basic
// plane against every printable ASCII character, alone and after "-".
TEST(est_option, comme_qt_sans_la_casse) {
    for (char option = ' '; option <= '~'; ++option) {
        const char seule[2] = {option, '\0'};
        const char apres_tiret[3] = {'-', option, '\0'};
        for (char32_t u = 0; u <= 0xFFFF; ++u) {
            const QString unite(QChar(static_cast<char16_t>(u)));
            ASSERT_EQ(app::est_option(unite, seule),
                      unite.compare(QLatin1StringView(seule), Qt::CaseInsensitive) == 0)
                << "U+" << std::hex << static_cast<int>(u) << " against " << option;
            ASSERT_EQ(app::est_option(u'-' + unite, apres_tiret),
                      (u'-' + unite).compare(QLatin1StringView(apres_tiret), Qt::CaseInsensitive) == 0);
        }
    }
}

TEST(lc_compose_message_erreur, un_item_plusieurs_et_au_dela_de_six) {
    EXPECT_EQ(app::lc_compose_message_erreur({"-O2"}),
              QStringLiteral("Le paramètre de ligne de commande suivant a été trouvé\u00A0:\n -O2\n"
                             "mais n'a pas pu être interprété\u00A0!"));
    EXPECT_EQ(
        app::lc_compose_message_erreur({"-o", "-w"}),
        QStringLiteral("Les paramètres de ligne de commande suivants ont été trouvés\u00A0:\n   -o\n   -w\n"
                       "mais n'ont pas pu être interprétés\u00A0!"));
    EXPECT_FALSE(
        app::lc_compose_message_erreur({"1", "2", "3", "4", "5", "6"}).contains(QStringLiteral("etc")));
    EXPECT_EQ(app::lc_compose_message_erreur({"1", "2", "3", "4", "5", "6", "7"}),
              QStringLiteral(
                  "Les paramètres de ligne de commande suivants ont été trouvés\u00A0:\n   1\n   2\n   3\n"
                  "   4\n   5\n   etc...\nmais n'ont pas pu être interprétés\u00A0!"));
}

// "§§32" and "§§34" are FNC3 followed by a digit for the transcriber: only a lone "§" starts a
// command-line escape.
TEST(remplace_echappements_ligne_commande, espace_guillemet_et_echappements_du_transcripteur) {
    const std::pair<QString, QString> table[] = {
        {QStringLiteral("A§32B§34C"), QStringLiteral("A B\"C")},
        {QStringLiteral("§32§32"), QStringLiteral("  ")},
        {QStringLiteral("A§§32"), QStringLiteral("A§§32")},
        {QStringLiteral("A§§34B"), QStringLiteral("A§§34B")},
        {QStringLiteral("§1§3§"), QStringLiteral("§1§3§")},
        {QStringLiteral("§09§§1"), QStringLiteral("§09§§1")},
    };
    for (const auto& [donnee, attendu] : table) {
        EXPECT_EQ(app::remplace_echappements_ligne_commande(donnee), attendu) << donnee.toStdString();
    }
}

// "-s" writes its results block by block as they are made: the blocks, put end to end, are the bytes of
// the whole results, in every encoding, for results that fill many blocks (data outside the basic plane,
// escapes, empty items and refused data among them) and for a report that replaces them.
TEST(ecrit_resultats, les_blocs_bout_a_bout_sont_les_resultats_entiers) {
    std::vector<std::u16string> donnees;
    for (int i = 0; i < 6'000; ++i) {
        char ean[13];
        std::snprintf(ean, sizeof ean, "4006%08d", i);
        donnees.emplace_back(ean, ean + 12);
        donnees.push_back(i % 3 == 0 ? u"" : i % 3 == 1 ? u"A\U0001F600§32é" : u"12x");
    }
    for (const char16_t* encodage : {u"MR", u"WL1", u"U8", u"U8B", u"U16", u"U16B", u"U61", u"U61B"}) {
        for (const char16_t* parametre : {u"P0110", u"P0800", u"P9999"}) {
            std::vector<std::u16string_view> items{u"-s", encodage, u"1310", parametre};
            items.insert(items.end(), donnees.begin(), donnees.end());
            const auto forme = instantane::forme_instantanee_de(items);
            ASSERT_TRUE(forme);
            std::string blocs;
            int nombre_blocs = 0;
            EXPECT_TRUE(instantane::ecrit_resultats(items, *forme, [&](std::string_view bloc) {
                blocs += bloc;
                ++nombre_blocs;
                return true;
            }));
            EXPECT_EQ(blocs, instantane::octets_resultats(instantane::transcrit_ligne_commande(items, *forme),
                                                          true));
            EXPECT_GT(nombre_blocs, 2);
        }
    }
}

// Once the output refused a block, nothing more is handed to it and the failure is reported.
TEST(ecrit_resultats, une_sortie_en_echec_ne_recoit_plus_rien) {
    std::vector<std::u16string_view> items{u"-s", u"U8", u"10", u"P0110"};
    items.insert(items.end(), 20'000, u"400638133393");
    int appels = 0;
    EXPECT_FALSE(instantane::ecrit_resultats(items, *instantane::forme_instantanee_de(items),
                                             [&](std::string_view) { return ++appels < 0; }));
    EXPECT_EQ(appels, 1);
}

// The executable reads a data item without "§" straight from UTF-8 to code points: the same code points as
// through UTF-16, and the same verdict on malformed bytes.
TEST(lit_utf8_points_tel_quel, memes_points_de_code_qu_a_travers_utf16) {
    const std::vector<std::string> table = {"",
                                            "4006000",
                                            "40060000",
                                            "400600000000",
                                            "abcdefghijklmnopq",
                                            "\xC3\xA9",
                                            "\xE2\x82\xAC",
                                            "\xF0\x9F\x98\x80",
                                            "ab\xF0\x9F\x98\x80"
                                            "cdefghij\xE2\x82\xAC\xC2\xA0z",
                                            "\xEF\xBB\xBF"
                                            "a",
                                            "abc\xC3",
                                            "\xED\xA0\x80",
                                            "\xC0\xAF",
                                            "\xF4\x90\x80\x80",
                                            "abcdefgh\xFF"};
    for (const std::string& octets : table) {
        std::u16string unites;
        const bool bien_forme = instantane::ajoute_utf8_tel_quel(octets, unites);
        std::u32string points = U"avant"; // longer than some items, shorter than others
        EXPECT_EQ(instantane::lit_utf8_points_tel_quel(octets, points), bien_forme)
            << testing::PrintToString(octets);
        if (bien_forme) {
            std::u32string attendus;
            instantane::points_donnee(unites, attendus);
            EXPECT_EQ(points, attendus) << testing::PrintToString(octets);
        }
    }
}

// The executable cuts its UTF-8 arguments where they stand, without joining them: the items are the ones
// that the program on Qt cuts from the joined text (spaces inside an argument, a backslash before a space
// or before the joining space, ends trimmed across several arguments, marks opening an argument).
TEST(items_successifs, les_arguments_utf8_donnent_les_items_du_texte_joint) {
    const std::vector<std::vector<std::string>> table = {
        {"-s", "U8", "a b", "c\\", "d"},
        {"-s", "U8", "x\"", ""},
        {"-s", "U8", "", "x\xC2\xA0"},
        {"\xC2\xA0\"", " -s", "a\\ b\\", "\xC2\xA0", " "},
        {"\xEF\xBB\xBF-s", "\xEF\xBB\xBFx", "y \xEF\xBB\xBFz"},
        {"-s\\", "\\\\ x", "y\\"},
        {"-s",
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80  \xC2\xA0"
         "a",
         "\"\"", "\\"},
        {"-s\xC2\xA0\xC2\xA0", "\"\xC2\xA0 \""},
        {"  -S  ", "", "", "U16"},
    };
    for (const std::vector<std::string>& cas : table) {
        std::vector<char*> argv{const_cast<char*>("veldarix")};
        std::vector<std::u16string> textes;
        for (const std::string& argument : cas) {
            argv.push_back(const_cast<char*>(argument.c_str()));
            textes.emplace_back();
            ASSERT_TRUE(instantane::lit_utf8(argument, textes.back()));
        }
        const instantane::arguments_processus arguments(static_cast<int>(argv.size()), argv.data());
        instantane::items_successifs<instantane::arguments_processus> items(arguments);
        std::vector<std::u16string> lus;
        for (std::string_view item; items.suivant(item);) {
            lus.emplace_back();
            ASSERT_TRUE(instantane::ajoute_utf8_tel_quel(item, lus.back()));
        }
        const std::vector<std::u16string_view> vues(textes.begin(), textes.end());
        instantane::arguments_decoupes decoupes;
        instantane::decoupe_arguments(vues, decoupes);
        ASSERT_EQ(decoupes.forme, instantane::forme_ligne_commande::options);
        EXPECT_EQ(std::vector<std::u16string>(decoupes.items.begin(), decoupes.items.end()), lus)
            << testing::PrintToString(cas);
    }
}

} // namespace
