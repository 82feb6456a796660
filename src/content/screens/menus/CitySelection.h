/*
 * Declares the builder that fills a root object with city selection.
 */
#pragma once

namespace fc {
class GameObject;
}

namespace fc::content {

/// "Interfaces/SelectCityInterface".
void BuildCitySelection(GameObject& root);

} // namespace fc::content
