#include "ui/version/requete_http.hpp"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace veldarix {

namespace {

// The module stays loaded to the end of the process once found: beside the program (lib/veldarix/ beside
// bin/, in the build tree as installed), or where the build tree put it (the tests' executables live
// elsewhere).
fabrique_requete_http fabrique(QString& erreur) {
    static QString raison;
    static const fabrique_requete_http trouvee = [] {
        const QDir bin = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
        for (const QString& chemin : {QDir::cleanPath(bin.filePath(QStringLiteral(VELDARIX_MODULE_RESEAU))),
                                      QStringLiteral(VELDARIX_MODULE_RESEAU_CONSTRUCTION)}) {
            QLibrary module(chemin);
            if (const auto f = reinterpret_cast<fabrique_requete_http>(module.resolve(symbole_requete_http)))
                return f;
            raison = module.errorString();
        }
        return fabrique_requete_http{nullptr};
    }();
    if (trouvee == nullptr)
        erreur = raison;
    return trouvee;
}

} // namespace

std::unique_ptr<requete_http> demarre_requete_http(const QUrl& adresse, qint64 taille_maximale,
                                                   std::function<void()> sur_fin, QString& erreur) {
    const fabrique_requete_http f = fabrique(erreur);
    if (f == nullptr)
        return nullptr;
    return std::unique_ptr<requete_http>(f(adresse, taille_maximale, std::move(sur_fin)));
}

} // namespace veldarix
