#pragma once
// Runs a program to its end as a client program would, for the benchmarks that time whole processes.

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace veldarix::bancs {

// Runs the program (looked for in PATH when its name has no slash) with the arguments, in the
// environment given, its standard output to /dev/null, and its standard error too when taire_erreurs;
// true when it exited with status 0.
inline bool lance_processus(const std::string& programme, const std::vector<std::string>& arguments,
                            char* const* environnement, bool taire_erreurs = false) {
    std::vector<char*> argv{const_cast<char*>(programme.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (taire_erreurs)
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool lance =
        posix_spawnp(&pid, programme.c_str(), &actions, nullptr, argv.data(), environnement) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int statut = 0;
    return lance && ::waitpid(pid, &statut, 0) == pid && WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

} // namespace veldarix::bancs
