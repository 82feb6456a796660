/*
 * Holds the table of everything people say and derives the resource folder and clip name of each
 * line from it. The baking and the registering code both read this table, so the position of a
 * line in it decides which file it is.
 */
#include "content/people/VoiceLines.h"

namespace fc::content::people {
namespace {

using R = VoiceRoom;

// The folder string serves as a directory of the bake, as part of the resource path and, by its
// last part, as the stem of the clip names. Order matters too: clips are numbered by their place
// in `lines`, so a line put in the middle renumbers those after it. The baker also picks speakers
// by the folder's position, so moving a folder can change its voices.
std::vector<VoiceFolder> MakeFolders() {
    return {
        {"OnStreet/FemaleCallACab",
         true,
         R::Street,
         {"Taxi! Over here!", "Taxi, taxi! Yes, you!", "Hey! Taxi, please!"}},
        {"OnStreet/MaleCallACab", false, R::Street, {"Taxi!", "Hey, taxi! Over here!", "Yo, cab! Stop!"}},
        {"OnStreet/FemaleRandom",
         true,
         R::Street,
         {"I told her, not on a Tuesday.", "Where did I park again?", "Oh, I love this song.",
          "Is it going to rain, do you think?"}},
        {"OnStreet/MaleRandom",
         false,
         R::Street,
         {"Yeah, yeah, I'm on my way.", "Best hot dogs on the block, trust me.", "Man, this traffic.",
          "Did you see the game last night?"}},
        {"OnStreet/FemaleBumped", true, R::Street, {"Hey! Watch it!", "Excuse me!"}},
        {"OnStreet/MaleBumped", false, R::Street, {"Whoa, easy!", "Hey, look out!"}},
        {"OnStreet/FemaleHit", true, R::Street, {"Ow! Are you crazy?", "Ah! My leg!"}},
        {"OnStreet/MaleHit", false, R::Street, {"Argh! You maniac!", "Ow! Learn to drive!"}},
        {"InCar/FemaleGettingInCar", true, R::Cab, {"Hi! Thanks for stopping.", "Hello. I'm in a bit of a hurry."}},
        {"InCar/MaleGettingInCar", false, R::Cab, {"Hey, thanks, man.", "Evening. Let's go."}},
        {"InCar/FemaleRandomOnMission",
         true,
         R::Cab,
         {"Nice day for a drive, isn't it?", "I hope we make it in time.", "Do you like driving a cab?"}},
        {"InCar/MaleRandomOnMission",
         false,
         R::Cab,
         {"So, busy night?", "I've got a meeting in twenty minutes.", "Nice car. Smooth ride."}},
        {"InCar/FemaleTooFast", true, R::Cab, {"Please, slow down!", "Whoa, too fast! Too fast!"}},
        {"InCar/MaleTooFast", false, R::Cab, {"Hey, easy on the gas!", "Slow down, buddy!"}},
        {"InCar/FemaleHittingPeople", true, R::Cab, {"Oh my god! You hit someone!", "Watch out for people!"}},
        {"InCar/MaleHittingPeople", false, R::Cab, {"Whoa! You hit that guy!", "Are you nuts? Watch the people!"}},
        {"InCar/FemaleHittingAnotherCar", true, R::Cab, {"Careful! That was a car!", "Oh no, not again!"}},
        {"InCar/MaleHittingAnotherCar", false, R::Cab, {"Hey! Watch the cars!", "That's coming out of your tip."}},
        {"InCar/FemaleCarDirty", true, R::Cab, {"Ugh, this car is filthy.", "When did you last clean this?"}},
    };
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold references to the
// folders and their lines.
const std::vector<VoiceFolder>& VoiceFolders() {
    static const std::vector<VoiceFolder> folders = MakeFolders();
    return folders;
}

std::string VoiceResourceFolder(const VoiceFolder& folder) {
    return "Sounds/People/" + folder.folder;
}

std::string VoiceClipName(const VoiceFolder& folder, std::size_t line) {
    return folder.folder.substr(folder.folder.rfind('/') + 1) + "_" + std::to_string(line + 1);
}

} // namespace fc::content::people
