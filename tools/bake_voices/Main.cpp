// farecrest-bake-voices FOLDER: speaks the people's lines with espeak-ng and writes them, dressed for the street or the
// cab, as WAV files.

#include "content/people/PeopleVoices.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: farecrest-bake-voices FOLDER\n", stderr);
        return 2;
    }
    return fc::content::people::BakeVoices(argv[1]) ? 0 : 1;
}
