/*
 * Ties engine, services and scenes into one lifetime: the constructor defines the scenes, loading
 * comes later, and they unload while engine and services still exist.
 */
#include "app/game.h"

#include "app/scenes.h"
#include "engine/scene/world.h"

namespace peel {

Game::Game(const Engine::Options& engineOptions, LocalOptions serviceOptions,
           const JsonReader& config)
    : engine(engineOptions), services(std::move(serviceOptions), config), config(config) {
  DefineScenes(config);
}

// Destroy steps may still call the services.
Game::~Game() { World::Get().UnloadAll(); }

void Game::ShowSplash() { LoadSplash(); }

void Game::Launch() { LoadMain(config); }

}  // namespace peel
