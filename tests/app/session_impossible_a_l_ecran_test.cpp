// A start from the desktop where no server can ever hold the session (its lock file's place taken by a
// folder, or a read-only home where neither the lock nor the settings can be made): the window that says
// why shows the reason, and the program ends once it is closed, with status 1, rather than running on with
// no window at all.

#include "processus_sur_affichage.hpp"
#include "tests/support/disque_plein.hpp"

#include <QDir>

#include <gmock/gmock.h>

#include <iostream>

#include <sys/mount.h>

namespace {

class session_impossible_a_l_ecran : public processus_sur_affichage {
  protected:
    QString verrou() const {
        return partage() + QStringLiteral("/.org.veldarix.Veldarix.veldarix_6.1_0.tmp");
    }

    // Makes the folders the program writes in read-only, as a read-only home does; empty when it could.
    QString monte_en_lecture_seule() {
        if (!veldarix::essais::namespace_prive) {
            return QStringLiteral("no mount namespace of its own here");
        }
        prepare_dossiers();
        for (const QString& dossier :
             {configuration(), partage(), racine.filePath(QStringLiteral("maison"))}) {
            const QByteArray nom = QFile::encodeName(dossier);
            if (::mount(nom.constData(), nom.constData(), nullptr, MS_BIND, nullptr) != 0 ||
                ::mount(nullptr, nom.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
                return QStringLiteral("no read-only bind mount can be made here");
            }
            montes_.append(nom);
        }
        return {};
    }

    void TearDown() override {
        for (const QByteArray& nom : montes_) {
            ::umount2(nom.constData(), MNT_DETACH);
        }
        processus_sur_affichage::TearDown();
    }

  private:
    QList<QByteArray> montes_;
};

TEST_F(session_impossible_a_l_ecran, la_fenetre_dit_pourquoi_et_le_programme_finit_quand_elle_se_ferme) {
    const struct {
        const char* quoi;
        bool lecture_seule;
        bool retour; // Return closes the window; otherwise its countdown does
    } table[] = {
        {"a folder in the lock file's place", false, false},
        {"a read-only home", true, true},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.quoi);
        if (c.lecture_seule) {
            if (const QString pourquoi = monte_en_lecture_seule(); !pourquoi.isEmpty()) {
                std::cout << "row skipped: " << pourquoi.toStdString() << '\n';
                continue;
            }
        } else {
            ASSERT_TRUE(QDir().mkpath(verrou()));
        }
        QProcess programme;
        demarre_sur_affichage(programme, QStringLiteral(VELDARIX_EXECUTABLE), {});
        ASSERT_TRUE(programme.waitForStarted(5000));
        ASSERT_TRUE(
            attend([&] { return !fenetres_visibles(QStringLiteral("^Veldarix Serveur$")).isEmpty(); }, 30000))
            << programme.readAllStandardError().toStdString();
        if (c.retour) {
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        }
        const bool fini = programme.waitForFinished(60000);
        EXPECT_TRUE(fini) << "the program ran on once its window had closed";
        if (!fini) {
            programme.kill();
            programme.waitForFinished(5000);
            continue;
        }
        EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programme.exitCode(), 1);
        EXPECT_THAT(programme.readAllStandardError().toStdString(),
                    ::testing::HasSubstr("aucun serveur Veldarix ne peut démarrer sur ce dossier serveur"));
        QDir(verrou()).removeRecursively();
    }
}

} // namespace
