mkdir -p sub
