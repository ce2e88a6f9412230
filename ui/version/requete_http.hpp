#pragma once
// One HTTP GET in flight. The network stack (Qt Network, and the TLS, Kerberos and proxy libraries it
// brings) is a module of its own, loaded by the first request: a start-up that checks no version never
// loads it.
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace veldarix {

class requete_http {
  public:
    virtual ~requete_http() = default;
    virtual bool finie() const = 0;
    virtual void abandonne() = 0;
    // The reply's HTTP status, 0 without one.
    virtual int statut() const = 0;
    // Why the request failed; empty when it did not.
    virtual QString erreur() const = 0;
    virtual QByteArray corps() = 0;
};

// The module's entry point, named symbole_requete_http: starts a GET of the address; sur_fin runs when
// the request ends, and a reply past taille_maximale bytes is abandoned.
using fabrique_requete_http = requete_http* (*)(const QUrl& adresse, qint64 taille_maximale,
                                                std::function<void()> sur_fin);
inline constexpr const char* symbole_requete_http = "veldarix_requete_http";

// The network module's file, for a test whose executable lives away from lib/veldarix; before the first
// request. Empty: the module beside the program.
void definit_module_reseau(const QString& chemin);

// Starts a GET through the network module, loading it the first time; none when the module cannot be
// loaded (the reason is written in erreur).
std::unique_ptr<requete_http> demarre_requete_http(const QUrl& adresse, qint64 taille_maximale,
                                                   std::function<void()> sur_fin, QString& erreur);

} // namespace veldarix
