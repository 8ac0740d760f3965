// TODO: remove with the first rules.
