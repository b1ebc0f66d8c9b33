// The settlement screen's bank statement: the file read, each line matched
// against the titles of its side, and the open titles offered for a line without a match.

#include "finance/postings/settlement/financeiro_frmbaixa_conciliabancaria.h"

#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "finance/postings/settlement/baixa_dados.h"
#include "finance/postings/settlement/baixa_tela_interno.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace arv::lancamentos {

using namespace baixa_tela;
using texto::Dinheiro;
namespace b = baixa;

namespace {

// The statement grid's load and layout, procedures of their own.
constexpr int kCarregarGridImporta = 39;
constexpr int kAjustarGridImporta = 20;

// A withdrawal's amount as the statement grid shows it: the plain regional number,
// no thousands separator and no trailing zero decimals ("1500", "9,99", "10,5").
QString valorRegional(Dinheiro valor)
{
    const qint64 c = valor.centavos() < 0 ? -valor.centavos() : valor.centavos();
    QString t = QString::number(c / 100);
    if (const qint64 centavos = c % 100) {
        QString decimais = QStringLiteral("%1").arg(centavos, 2, 10, QLatin1Char('0'));
        if (decimais.endsWith(u'0'))
            decimais.chop(1);
        t += u',' + decimais;
    }
    return valor.centavos() < 0 ? u'-' + t : t;
}

} // namespace

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::ajustarGridImporta()
{
    using A = ui::Grade::Alinhamento;
    // The statement's date shows whole ("DD/MM/YYYY" with the cell's margins).
    static constexpr ui::Grade::Cabecalho colunas[] = {
        {u"ITEM", 1000, A::CentroCentro},        {u"OBSERVAÇÃO DO EXTRATO", 4000, A::EsquerdaCentro},
        {u"DOCUMENTO", 2500, A::EsquerdaCentro}, {u"VENCTO", 1400, A::EsquerdaCentro},
        {u"DEPOSITO", 1300, A::EsquerdaCentro},  {u"SAQUE", 1300, A::EsquerdaCentro},
        {u"NR CHEQUE", 1300, A::EsquerdaCentro}, {u"NR BOLETO", 1300, A::EsquerdaCentro},
        {u"NR AUTO", 1300, A::EsquerdaCentro},   {u"PAGAMENTO", 2000, A::EsquerdaCentro},
        {u"STATUS", 1200, A::EsquerdaCentro},    {u"FAT/DUPL", 1200, A::EsquerdaCentro},
        {u"PARCELA", 1200, A::EsquerdaCentro},   {u"TIPO RAZÃO", 1800, A::EsquerdaCentro},
        {u"RAZÃO SOCIAL", 5000, A::EsquerdaCentro}, {u"BAIXAR", 1000, A::EsquerdaCentro}};
    GRIDIMPORTA->definirCabecalhos(colunas);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTIMPORTAR_Click()
{
    LBLPROCESSO = modo::IMPORTAR.toString();
    if (!consistir())
        return;
    // Other kinds of file read nothing; "Concluir" follows the lines the grid holds.
    if (CMBTIPODEARQUIVO->currentText() != u"*.TXT") {
        mostrarConcluirDoExtrato();
        return;
    }
    // The first pass over the file is a procedure of its own, under its own tag.
    std::optional<b::Extrato> e;
    bool lido = false;
    guardar(QStringLiteral("F-0063-00035"), QStringLiteral("LER_DOCUMENTO_TXT "), [&] {
        e = b::lerArquivoExtrato(TXTARQUIVO->text());
        lido = true;
    });
    if (!lido)
        return;
    if (!e) {
        ui::MSG(QStringLiteral("NÃO FOI POSSIVEL LER O ARQUIVO ") + TXTARQUIVO->text(), QStringLiteral("ATENÇÃO"), this);
        return;
    }
    if (e->recusa) {
        ui::MSG(*e->recusa, QStringLiteral("ATENÇÃO"), this);
        return;
    }
    if (!e->erros.isEmpty())
        ui::MSG(b::textoLinhasNaoLidas(e->erros), QStringLiteral("ATENÇÃO"), this);
    const std::vector<b::LinhaExtrato> &extrato = e->linhas;
    // The load and its layout are procedures of their own, each under its own tag.
    bool carregado = false;
    guardar(kCarregarGridImporta, QStringLiteral("CARREGAR_GRIDDIMPORTA"), [&] {
        const std::vector<b::Casamento> casamentos = b::conciliarExtrato(extrato);
        guardar(kAjustarGridImporta, QStringLiteral("AJUSTAR_GRIDIMPORTA"), [this] { ajustarGridImporta(); });
        std::vector<QStringList> linhas;
        linhas.reserve(extrato.size());
        for (size_t i = 0; i < extrato.size(); ++i) {
            const b::LinhaExtrato &l = extrato[i];
            const b::Casamento &c = casamentos[i];
            const bool deposito = l.valor > Dinheiro();
            const bool saque = l.valor < Dinheiro();
            linhas.push_back({QString::number(i + 1), l.descricao, QString(), l.data,
                              deposito ? l.valorTexto : QString(), saque ? valorRegional(-l.valor) : QString(),
                              QString(), QString(), QString(), QString(),
                              deposito ? QStringLiteral("CREDITO") : QStringLiteral("DEBITO"),
                              c.achou ? QString::number(c.titulo) : QString(), c.NR_PAR, c.tipoRazao, c.razaoSocial,
                              c.achou ? QStringLiteral("SIM") : QStringLiteral("VER")});
        }
        GRIDIMPORTA->adicionarLinhas(linhas);
        // The side and the date of the last line matched stay shown, as the match left them.
        if (!extrato.empty()) {
            const b::LinhaExtrato &ultima = extrato.back();
            LBLTIPO_EXTRATO->setText(ultima.valor > Dinheiro() ? QStringLiteral("FATURA")
                                                               : QStringLiteral("DUPLICATA"));
            LBLDT_VCTO->setText(ultima.dataLida.isValid() ? ultima.dataLida.toString(QStringLiteral("yyyy-MM-dd"))
                                                          : QString());
        }
        // The amount of the last line that has one, made positive.
        for (auto l = extrato.rbegin(); l != extrato.rend(); ++l)
            if (l->valor != Dinheiro()) {
                LBLvVALOR->setText(l->valor > Dinheiro() ? l->valorTexto : valorRegional(-l->valor));
                break;
            }
        LBLQTDE_EXTRATO->setText(QString::number(extrato.size()));
        for (int r = 1; r < GRIDIMPORTA->linhas(); ++r) {
            const QColor cor = GRIDIMPORTA->texto(r, 15) == u"SIM" ? QColor(0, 255, 0) : QColor(255, 192, 192);
            GRIDIMPORTA->definirCorLinha(r, cor);
        }
        carregado = true;
    });
    if (!carregado)
        return;
    LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(static_cast<qint64>(extrato.size())));
    LBLTOTALDEPOSITO->setText(e->depositos.formatar());
    LBLTOTALSAQUE->setText(e->saques.formatar());
    BTIMPORTAR->hide();
    LBLAJUDA->setText(QStringLiteral("DE UM DUPLO CLICK NO ITEM PARA SELECIONAR O REGISTRO PARA CONCILIAÇÃO"));
    mostrarAba(Conciliar, true);
    TABGERAL->setCurrentIndex(Conciliar);
    mostrarConcluirDoExtrato();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::mostrarConcluirDoExtrato()
{
    // Shown while the grid holds lines; in the reconciliation its click does nothing.
    BtConcluir->setVisible(GRIDIMPORTA->linhasDados() > 0);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::GRIDIMPORTA_Click(int linha)
{
    if (linha < 1 || linha >= GRIDIMPORTA->linhas() || GRIDIMPORTA->texto(linha, 15) != u"VER")
        return;
    const QString status = GRIDIMPORTA->texto(linha, 10);
    if (status != u"CREDITO" && status != u"DEBITO")
        return;
    LBLTIPO = status;
    LBLTIPO_EXTRATO->setText(status);
    LBLvVALOR->setText(GRIDIMPORTA->texto(linha, status == u"CREDITO" ? 4 : 5));
    // The open titles of the line's side, with the search panel's own filters.
    if (CMBOPCAO_PESQUISA->count() == 0) {
        CMBOPCAO_PESQUISA->addItem(QStringLiteral("TUDO"));
        CMBORDENAR->addItem(QStringLiteral("Data de Vencto"));
        CMBGRID->addItem(QStringLiteral("NORMAL"));
    }
    CARREGAR_GRIDPDCIA();
}

} // namespace arv::lancamentos
