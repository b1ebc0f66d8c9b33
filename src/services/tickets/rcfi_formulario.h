#pragma once

namespace arv::impressao {
class EscritorPagina;
}

namespace arv::servicos {

// The blank ticket form: one portrait page with two copies, one under the other,
// to be filled in by hand (user, date and time, the kind ticked, free space).
// The document is ended on the writer.
void RELATORIO_REL_RMX_ENVIO_SERV(impressao::EscritorPagina &e);

} // namespace arv::servicos
