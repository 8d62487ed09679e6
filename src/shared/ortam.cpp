// ortam
