#include "content/people/PeopleContent.h"

#include "content/people/PeopleMaterials.h"
#include "content/people/PeopleTemplates.h"

namespace fc::content::people {

void RegisterPeople() {
    RegisterPeopleMaterials();
    RegisterPeopleTemplates();
}

} // namespace fc::content::people
