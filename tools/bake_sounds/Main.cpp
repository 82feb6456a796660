// farecrest-bake-sounds FOLDER: writes the sounds that take too long to make while the game waits.

#include "content/sounds/BakedSounds.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: farecrest-bake-sounds FOLDER\n", stderr);
        return 2;
    }
    return fc::content::sounds::BakeSounds(argv[1]) ? 0 : 1;
}
