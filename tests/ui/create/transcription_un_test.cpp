// What the Coder button transcribes for Code 128 by the line-end option, the 2 of 5 interleaved
// notices, and the target software the result is prepared for.
#include "ui/create/transcription_un.hpp"

#include <gtest/gtest.h>

namespace veldarix::creer_un {
namespace {

// The option's tag is applied to the line ends of the datum. The plan's texte_champ holds a value
// where they are taken out of the text and nullopt otherwise, and essais lists the texts to
// transcribe.
TEST(PlanTranscription, Code128LineEndsByOption) {
    const QString deux_lignes = QStringLiteral("AB\rCD");
    // A string of one NUL character, which is not an empty string: the table gives QString() its
    // own row, where the line end stays.
    const QString nul(QChar(u'\0'));
    struct cas {
        std::int64_t codage;
        QString tag;
        std::optional<QString> champ;
        std::vector<QString> essais;
    };
    // From "AB\rCD", the NUL tag gives "ABCD" in both results, while "\n" leaves the field alone
    // and gives "AB\nCD". For "\r\n" two texts are expected, the one with the bare CR first;
    // comparing vectors makes that order count.
    const cas table[] = {
        {8, nul, QStringLiteral("ABCD"), {QStringLiteral("ABCD")}},
        {9, QStringLiteral("\n"), std::nullopt, {QStringLiteral("AB\nCD")}},
        {8, QStringLiteral("\r\n"), std::nullopt, {deux_lignes, QStringLiteral("AB\r\nCD")}},
        {9, QStringLiteral("\r"), std::nullopt, {deux_lignes}},
        {8, QString(), std::nullopt, {deux_lignes}},
        {10, nul, std::nullopt, {deux_lignes}}, // only optimised and subset A read the option
    };
    for (const cas& c : table) {
        const plan_transcription p = plan_de_transcription(c.codage, deux_lignes, c.tag);
        EXPECT_EQ(p.texte_champ, c.champ) << c.codage << " " << c.tag.toStdString();
        EXPECT_EQ(p.essais, c.essais) << c.codage << " " << c.tag.toStdString();
    }
    EXPECT_EQ(plan_de_transcription(8, QStringLiteral("ABCD"), nul).texte_champ, std::nullopt)
        << "no line end: nothing removed, no notice";
}

// Interleaved 2 of 5 codes digits in pairs, so parity decides. For symbology 7 the second
// argument, plus one when the third is true, brings a notice if odd: 3 + 0, 4 + 1 and 0 + 1 do, 4
// + 0 and 3 + 1 do not.
TEST(PlanTranscription, InterleavedTwoOfFiveNotices) {
    EXPECT_TRUE(notice_zero_ajoute_2de5(7, 3, false)->contains(u"sans ajout"));
    EXPECT_TRUE(notice_zero_ajoute_2de5(7, 4, true)->contains(u"avec ajout"));
    EXPECT_TRUE(notice_zero_ajoute_2de5(7, 0, true).has_value());
    EXPECT_FALSE(notice_zero_ajoute_2de5(7, 4, false).has_value());
    EXPECT_FALSE(notice_zero_ajoute_2de5(7, 3, true).has_value());
    EXPECT_FALSE(notice_zero_ajoute_2de5(6, 3, false).has_value());
}

TEST(PlanTranscription, TargetWordBySymbologyAndSoftware) {
    EXPECT_EQ(mot_cible(12, logiciel_impression::tableur), "tableur");
    EXPECT_EQ(mot_cible(3, logiciel_impression::tableur), "traitement de texte");
    EXPECT_EQ(mot_cible(13, logiciel_impression::graphique_ou_pao), "traitement de texte");
    EXPECT_EQ(mot_cible(3, logiciel_impression::graphique_ou_pao), "graphique ou PAO");
    // CR LF must become a single CR: replacing its two characters one by one would leave an empty
    // line between "a" and "b".
    EXPECT_EQ(fins_ligne_en_cr(QStringLiteral("a\r\nb\nc\rd")), QStringLiteral("a\rb\rc\rd"));
    EXPECT_EQ(type_caractere_controle(15), "0-2");
    EXPECT_EQ(type_caractere_controle(21), "0");
    EXPECT_EQ(type_caractere_controle(1), "auto");
}

} // namespace
} // namespace veldarix::creer_un
