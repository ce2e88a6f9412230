#pragma once
// A named mutex shared by every running instance of the program for one user, entered through a
// bounded number of non-blocking attempts with waits between them, so that no instance waits
// without end (and none at all in a folder that is not safe). It is an advisory lock on a lock
// file; a process that ends releases it.

#include <QString>

#include <cstdint>

namespace veldarix {

class mutex_multi_try {
  public:
    // The lock files live in dossier, which must belong to the user and be writable by nobody
    // else; by default the user's runtime folder.
    explicit mutex_multi_try(const QString& nom, const QString& dossier = dossier_par_defaut());
    ~mutex_multi_try(); // leaves the mutex when it is held
    mutex_multi_try(const mutex_multi_try&) = delete;
    mutex_multi_try& operator=(const mutex_multi_try&) = delete;

    // Up to n attempts, sleeping i ms after the i-th failed one: n(n + 1) / 2 ms when all fail.
    bool TryEnterProgressif(std::int64_t tentatives);
    // Up to n attempts, sleeping the same wait after each failed one.
    bool TryEnterConstant(std::int64_t tentatives, std::int64_t attente_ms);
    void Leave();

    // The user's runtime folder, or a private folder of the user's own when there is none or when
    // it is not safe; an empty text when no safe folder could be had (every attempt then fails).
    static QString dossier_par_defaut();

  private:
    bool utilisable() const;
    bool tente();

    QString nom_interne_;
    QString dossier_;
    int mutex_interne_ = -1; // descriptor of the lock file of the latest attempt
};

} // namespace veldarix
