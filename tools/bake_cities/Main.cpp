// Photographs every city for the selection screen and the HUD's map: farecrest-bake-cities FOLDER.

#include "content/Content.h"
#include "content/cities/lighting/CityPictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"

#include <fmt/core.h>

#include <filesystem>

#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "Usage: farecrest-bake-cities FOLDER\n");
        return 2;
    }
    try {
        const fc::Window window({.title = "Baking", .offscreen = true});
        // A data folder of its own, so that the player's saves are never touched and two builds do not meet.
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("farecrest-bake-cities-" + std::to_string(getpid()));
        fc::Engine engine({data.string()});
        fc::content::RegisterContent();
        fc::Renderer renderer;
        fc::content::lighting::ShootCityPictures(engine, renderer, argv[1]);
        std::filesystem::remove_all(data);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "farecrest-bake-cities: {}\n", failure.what());
        return 1;
    }
    return 0;
}
