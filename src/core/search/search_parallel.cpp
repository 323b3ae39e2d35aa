#include "core/search/search_engine.h"

void TSearchEngine::searchInParallel(const WalkContext &context, int)
{
    searchOneByOne(context);
}
