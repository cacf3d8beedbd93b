;; User hatch patterns: add *NAME, description headers with their lines here.
