#pragma once

class Engine;

// The job tab's three rows, the job manager that fills them (on a root object of its own, since the
// tab starts hidden) and the badge on the tab button. Needs the tabs built first.
void buildTabJob(Engine* engine);
