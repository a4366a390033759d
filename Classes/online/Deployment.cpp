#include "online/Deployment.h"

#include "engine/core/Service.h"

// Returns a writable reference, so callers share one set of settings.
Deployment& deployment() {
    return engine::service<Deployment>();
}
