// What a launch with a display named takes at its first moment, before Qt is loaded: the mark of a launch
// still starting where it may serve (no item, an option that chooses how it runs, a state file), nothing
// where it only answers an instruction file or fails on its path (its first bytes, or its absence, say so
// before anything is taken), the mark again where the settings cannot be read (the program may then serve
// whatever the file). A first item that is empty ("\ x") is a bare path like any other. A launch started by
// another to serve in its place goes on with the mark that launch hands over.

#include "instantane/verrou_session.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using veldarix::instantane::prend_verrous_au_lancement;

const QByteArray etat = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><veldarix>\n<a>1</a>\n</veldarix>\n";
const QByteArray instructions = "\xC2\xA7Veldarix\n1\nP0300*\nA";

struct lancement_au_premier_moment {
    const char* nom;
    std::vector<const char*> arguments;
    // A file of the working folder, and what it holds (none: no file).
    const char* fichier;
    const QByteArray* contenu;
    bool reglages_lus;
    bool marque;
};

void PrintTo(const lancement_au_premier_moment& l, std::ostream* flux) {
    *flux << l.nom;
}

const lancement_au_premier_moment lancements[] = {
    {"sans_item", {}, nullptr, nullptr, true, true},
    {"option_o", {"-o"}, nullptr, nullptr, true, true},
    {"arret", {"-q"}, nullptr, nullptr, true, false},
    {"fichier_d_etat", {"etat.veldarix"}, "etat.veldarix", &etat, true, true},
    {"fichier_d_instructions", {"requete.txt"}, "requete.txt", &instructions, true, false},
    {"fichier_absent", {"absent.txt"}, nullptr, nullptr, true, false},
    {"premier_item_vide_etat", {"\\ x"}, " x", &etat, true, true},
    {"premier_item_vide_instructions", {"\\ x"}, " x", &instructions, true, false},
    {"instructions_reglages_illisibles", {"requete.txt"}, "requete.txt", &instructions, false, true},
};

// In a working folder of its own, with a shared folder and a configuration folder, and a display named.
class lancement_au_premier_moment_essai : public ::testing::Test {
  protected:
    void SetUp() override {
        avant_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dossier_.path()));
        qputenv("VELDARIX_SHARED_DIR", QFile::encodeName(dossier_.filePath(QStringLiteral("partage"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dossier_.filePath(QStringLiteral("config"))));
        qputenv("DISPLAY", ":0");
        ASSERT_TRUE(QDir().mkpath(dossier_.filePath(QStringLiteral("partage"))));
        ASSERT_TRUE(QDir().mkpath(dossier_.filePath(QStringLiteral("config/Veldarix"))));
    }

    void TearDown() override {
        QDir::setCurrent(avant_);
        for (const char* nom : {"VELDARIX_SHARED_DIR", "XDG_CONFIG_HOME", "DISPLAY"}) {
            qunsetenv(nom);
        }
    }

    static void ecrit(const QString& chemin, const QByteArray& octets) {
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
    }

    QTemporaryDir dossier_;
    QString avant_;
};

class verrous_au_lancement : public lancement_au_premier_moment_essai,
                             public ::testing::WithParamInterface<lancement_au_premier_moment> {};

INSTANTIATE_TEST_SUITE_P(Lancements, verrous_au_lancement, ::testing::ValuesIn(lancements),
                         [](const ::testing::TestParamInfo<lancement_au_premier_moment>& info) {
                             return std::string(info.param.nom);
                         });

TEST_P(verrous_au_lancement, marque_seulement_ce_qui_peut_servir) {
    const lancement_au_premier_moment& l = GetParam();
    if (l.reglages_lus) {
        // Every function preferred, as a first start writes them.
        QByteArray reglages(288, '\0');
        reglages[0] = 5;
        reglages[16] = 5;
        ecrit(dossier_.filePath(QStringLiteral("config/Veldarix/Veldarix_6.1_0_server.prefs")), reglages);
    }
    if (l.fichier != nullptr) {
        ecrit(dossier_.filePath(QString::fromLatin1(l.fichier)), *l.contenu);
    }
    std::vector<char*> argv{const_cast<char*>("veldarix")};
    for (const char* argument : l.arguments) {
        argv.push_back(const_cast<char*>(argument));
    }
    argv.push_back(nullptr);
    const auto verrous = prend_verrous_au_lancement(static_cast<int>(argv.size()) - 1, argv.data());
    EXPECT_EQ(verrous.session, -1);
    EXPECT_EQ(verrous.demarrage >= 0, l.marque);
    for (const int descripteur : {verrous.session, verrous.demarrage}) {
        if (descripteur >= 0) {
            ::close(descripteur);
        }
    }
}

} // namespace

namespace {

// The mark handed over by the launch that started this one (a report shown by "veldarix -@"): kept where
// the variable names a descriptor of the starting lock file, no longer inherited by the processes this launch
// starts; a descriptor of anything else is left alone, and the launch marks itself. The variable goes.
TEST_F(lancement_au_premier_moment_essai, garde_la_marque_transmise) {
    const QByteArray demarrage = QFile::encodeName(
        dossier_.filePath(QStringLiteral("partage/.org.veldarix.Veldarix.veldarix_6.1_0.start.tmp")));
    const QByteArray autre = QFile::encodeName(dossier_.filePath(QStringLiteral("autre")));
    for (const QByteArray& fichier : {demarrage, autre}) {
        SCOPED_TRACE(fichier.toStdString());
        const int transmise = ::open(fichier.constData(), O_RDWR | O_CREAT, 0666);
        ASSERT_GE(transmise, 0);
        qputenv(veldarix::instantane::variable_marque_transmise, QByteArray::number(transmise));
        char* argv[] = {const_cast<char*>("veldarix"), const_cast<char*>("-@"), nullptr};
        const auto verrous = prend_verrous_au_lancement(2, argv);
        EXPECT_FALSE(qEnvironmentVariableIsSet(veldarix::instantane::variable_marque_transmise));
        EXPECT_EQ(verrous.session, -1);
        ASSERT_GE(verrous.demarrage, 0);
        EXPECT_EQ(verrous.demarrage == transmise, fichier == demarrage);
        EXPECT_NE(::fcntl(transmise, F_GETFD), -1) << "closed";
        EXPECT_EQ(::fcntl(transmise, F_GETFD) & FD_CLOEXEC, fichier == demarrage ? FD_CLOEXEC : 0);
        if (verrous.demarrage != transmise) {
            ::close(verrous.demarrage);
        }
        ::close(transmise);
    }
}

} // namespace
