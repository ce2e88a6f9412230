# Read at the end of project() in the tree that apres_run.sh configures (CMAKE_PROJECT_INCLUDE, with
# ARBRE_COMPLET the tests' own tree). Compiling, archiving and linking, which would take many minutes,
# run stand-ins: each executable and module is copied from the tests' own tree, where the same command
# linked it, and the objects and static libraries, which only the link reads, are written empty; moc,
# whose sources only the compiler reads, is left out. Every other step of the build runs as it would.
set(remplacant_vide ${CMAKE_CURRENT_LIST_DIR}/sortie_vide.sh)
foreach(langage C CXX)
    set(CMAKE_${langage}_COMPILER_LAUNCHER ${remplacant_vide})
    set(CMAKE_${langage}_ARCHIVE_CREATE "${remplacant_vide} -o <TARGET>")
    set(CMAKE_${langage}_ARCHIVE_FINISH "")
    set(CMAKE_${langage}_LINKER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/copie_construite.sh ${ARBRE_COMPLET})
endforeach()

# moc is switched on for each target as it is made: it is switched off once the whole tree is read.
function(sans_moc dossier)
    get_property(cibles DIRECTORY ${dossier} PROPERTY BUILDSYSTEM_TARGETS)
    if(cibles)
        set_property(TARGET ${cibles} PROPERTY AUTOMOC OFF)
    endif()
    get_property(sous_dossiers DIRECTORY ${dossier} PROPERTY SUBDIRECTORIES)
    foreach(sous_dossier IN LISTS sous_dossiers)
        sans_moc(${sous_dossier})
    endforeach()
endfunction()
cmake_language(DEFER CALL sans_moc ${CMAKE_CURRENT_SOURCE_DIR})
