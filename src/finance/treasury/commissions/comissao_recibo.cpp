// The commission receipt, shown from this workstation's staging row.
#include "core/print/escritor_pagina.h"
#include "core/print/janela_relatorio.h"
#include "core/print/moldura.h"
#include "finance/treasury/commissions/comissao_interno.h"

namespace arv::tesouraria::comissao {

// The receipt goes down line by line in the order printed on paper, so moving a call moves its
// line. encerrarDocumento closes the document and has to stay the last call on the writer.
void escreverRecibo(impressao::EscritorPagina &e, const Recibo &r)
{
    using impressao::Linha;
    e.definirFonte(QStringLiteral("Arial"), 10);
    impressao::IMPRIMIR_CABECALHO_2(e, QStringLiteral("RECIBO DE COMISSÃO"));
    e.terminarLinha();
    // Without a company name no line is written at all, and the dashes follow directly under the
    // heading instead of leaving a gap.
    if (!r.empresa.isEmpty())
        e.imprimir(r.empresa, Linha::Terminada);
    impressao::IMPRIMIR_LINHA(e, QStringLiteral("-"));
    e.terminarLinha();
    e.terminarLinha();
    e.imprimir(QStringLiteral("DESPESA NR.: ") + QString::number(r.NR_DESPESA), Linha::Terminada);
    e.imprimir(QStringLiteral("FUNCIONARIO: ") + r.funcionario, Linha::Terminada);
    e.imprimir(QStringLiteral("CPF: ") + r.cpf, Linha::Terminada);
    e.imprimir(QStringLiteral("VALOR R$: ") + r.valor.formatar(), Linha::Terminada);
    e.terminarLinha();
    e.imprimir(QStringLiteral("RECEBI A IMPORTANCIA ACIMA REFERENTE AS COMISSÕES DE VENDAS E SERVIÇOS."),
               Linha::Terminada);
    e.terminarLinha();
    e.terminarLinha();
    e.imprimir(QStringLiteral("______________________________________"), Linha::Terminada);
    e.imprimir(r.funcionario, Linha::Terminada);
    e.encerrarDocumento();
}

void mostrarRecibo(const Recibo &r, const db::Sessao &s, QWidget *pai,
                   std::function<void(const std::function<void()> &)> guarda)
{
    impressao::Relatorio relatorio;
    relatorio.titulo = QStringLiteral("RECIBO DE COMISSÃO");
    relatorio.cCUARV = s.cCUARV;
    // The expense number keeps the PDF names apart: expense 57 gives RECIBOCOMISSAO_57.
    relatorio.nomePdf = QStringLiteral("RECIBOCOMISSAO_%1").arg(r.NR_DESPESA);
    // The receipt is captured by value, so the report can write the document, more than once if
    // need be, without depending on the caller's r.
    relatorio.documento = [r](impressao::EscritorPagina &e) { escreverRecibo(e, r); };
    relatorio.guarda = std::move(guarda);
    impressao::mostrarRelatorio(relatorio, pai);
}

} // namespace arv::tesouraria::comissao
