#include "server/dossiers_serveur.hpp"
#include "server/session.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

using namespace veldarix::serveur;

namespace {

class Session : public ::testing::Test {
  protected:
    void SetUp() override { qputenv("VELDARIX_SHARED_DIR", partage.path().toUtf8()); }
    void TearDown() override {
        serveur_mutex_session_permanente(session_libere);
        qunsetenv("VELDARIX_SHARED_DIR");
    }
    QTemporaryDir partage;
};

QByteArray contenu(const QString& chemin) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

} // namespace

TEST_F(Session, TakeTestAndRelease) {
    EXPECT_FALSE(serveur_mutex_session_permanente(session_teste));
    EXPECT_TRUE(serveur_mutex_session_permanente(session_prend));
    EXPECT_TRUE(serveur_mutex_session_permanente(session_prend));
    EXPECT_FALSE(serveur_mutex_session_permanente(session_teste));
    EXPECT_TRUE(serveur_mutex_session_permanente(session_libere));
    EXPECT_TRUE(serveur_mutex_session_permanente(session_libere));
    EXPECT_FALSE(serveur_mutex_session_permanente(7));
    EXPECT_TRUE(serveur_mutex_session_permanente(session_prend));
}

TEST_F(Session, AnotherHolderKeepsTheSession) {
    // Another instance: a lock taken through a descriptor of its own.
    EXPECT_FALSE(serveur_mutex_session_permanente(session_teste));
    const int autre = ::open(QFile::encodeName(chemin_verrou_session()).constData(), O_RDWR);
    ASSERT_GE(autre, 0);
    EXPECT_FALSE(serveur_detenteur_session().has_value());
    ASSERT_EQ(::flock(autre, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(serveur_mutex_session_permanente(session_teste));
    EXPECT_FALSE(serveur_mutex_session_permanente(session_prend));
    // Told by /proc/locks: the holder is this very process, of this account.
    const auto detenteur = serveur_detenteur_session();
    ASSERT_TRUE(detenteur.has_value());
    EXPECT_EQ(detenteur->processus, ::getpid());
    EXPECT_EQ(detenteur->compte, ::getuid());
    // Named by its program, which is no Veldarix server.
    const QString programme = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    EXPECT_EQ(detenteur->programme, programme);
    EXPECT_EQ(
        serveur_decrit_detenteur_session(),
        QStringLiteral("le processus %1 («\u00A0%2\u00A0») de ce compte").arg(::getpid()).arg(programme));
    ::close(autre);
    EXPECT_EQ(serveur_decrit_detenteur_session(), QStringLiteral("un processus inconnu"));
    EXPECT_TRUE(serveur_mutex_session_permanente(session_prend));
}

TEST_F(Session, InternalInstructionWaitsForTheUnreadOne) {
    ASSERT_TRUE(serveur_fi_instruction_interne_cree("VeldarixMont", mode_localisation::open));
    const QDir instructions(serveur_fi_dossier_instructions(mode_localisation::scan));
    EXPECT_EQ(contenu(instructions.filePath(nom_instruction_interne)), QByteArray("VeldarixMont"));
    EXPECT_FALSE(instructions.exists(nom_instruction_interne_temporaire));

    // The server reads the first order a moment later: the second one then takes its place.
    std::thread serveur([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QFile::remove(instructions.filePath(nom_instruction_interne));
    });
    EXPECT_TRUE(serveur_fi_instruction_interne_cree("VeldarixQuit", mode_localisation::operateur));
    serveur.join();
    EXPECT_EQ(contenu(instructions.filePath(nom_instruction_interne)), QByteArray("VeldarixQuit"));
}

TEST_F(Session, NoInstructionsFolderNoOrder) {
    EXPECT_FALSE(serveur_fi_instruction_interne_cree("VeldarixMont", mode_localisation::scan));
}

TEST(OrdreInterne, WrittenAndReadBackByItsFourLetters) {
    const std::pair<ordre_interne, const char*> ordres[] = {
        {ordre_interne::montre, "Mont"},
        {ordre_interne::erreur, "Erre"},
        {ordre_interne::etat, "Etat"},
        {ordre_interne::quitte, "Quit"},
    };
    for (const auto& [ordre, mot] : ordres) {
        EXPECT_EQ(instruction_interne(ordre), QByteArray("Veldarix") + mot);
        EXPECT_EQ(lit_ordre_interne(mot), ordre);
    }
    EXPECT_EQ(instruction_interne(ordre_interne::etat, QString::fromUtf8("/tmp/é.veldarix")),
              QString::fromUtf8("VeldarixEtat/tmp/é.veldarix").toUtf8());
    for (const char* inconnu : {"mont", "Mon", "Xxxx", ""}) {
        EXPECT_FALSE(lit_ordre_interne(inconnu)) << inconnu;
    }
}
