// The commission receipt, printed from this workstation's staging row.
#include "core/db/relogio.h"
#include "core/print/escritor_impressora.h"
#include "core/print/impressoras.h"
#include "core/print/moldura.h"
#include "core/sheet/exportar_grade.h"
#include "finance/treasury/commissions/comissao_interno.h"

#include <QDir>

namespace arv::tesouraria::comissao {

void escreverRecibo(impressao::EscritorPagina &e, const Recibo &r)
{
    using impressao::Linha;
    e.definirFonte(QStringLiteral("Arial"), 10);
    impressao::IMPRIMIR_CABECALHO_2(e, QStringLiteral("RECIBO DE COMISSÃO"));
    e.terminarLinha();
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

void imprimirRecibo(const Recibo &r, const db::Sessao &s)
{
    // The workstation's report printer; without any printer, a PDF for the user.
    if (!impressao::ListaImpressoras::atual().nomes().isEmpty()) {
        const QString nome = impressao::OBTER_IMPRESSORA(QStringLiteral("RELATORIO"), s.cCUARV);
        if (nome != QStringView(impressao::INDISPONIVEL))
            impressao::SELECIONAR_IMPRESSORA(nome);
        impressao::EscritorImpressora e;
        escreverRecibo(e, r);
        return;
    }
    const QString arquivo = QDir(QDir::tempPath())
                                .filePath(QStringLiteral("RECIBOCOMISSAO_%1_%2.pdf")
                                              .arg(r.NR_DESPESA)
                                              .arg(db::agora().toString(QStringLiteral("yyyyMMdd_HHmmss"))));
    {
        impressao::EscritorImpressora e(arquivo);
        escreverRecibo(e, r);
    }
    planilha::AbridorArquivo::atual().abrir(arquivo);
}

} // namespace arv::tesouraria::comissao
