/*
 * Runs party searches on a worker thread and lists the result in a grid to choose from. Typing,
 * Enter or a call from the screen marks a request as pending; typed text waits for a pause, the
 * others start at once. The start copies the filter into a job, the worker runs the query, and a
 * queued call brings the job back to the widget's thread, where it is shown or dropped. At most
 * one query is in flight; a request made meanwhile stays pending and starts when that query
 * returns. A generation number marks results that are no longer wanted.
 */
#include "parties/pesquisa_partes.h"

#include "core/db/conexao.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/tela.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QRadioButton>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace arv::partes {

using ui::nomeado;

// The column order must match the cells that celulasParte returns; a screen that replaces one of
// the two defaults has to keep them in step.
void ajustePadrao(ui::Grade &g)
{
    using A = ui::Grade::Alinhamento;
    static constexpr ui::Grade::Cabecalho colunas[] = {
        {u"CODIGO", 900, A::CentroCentro},          {u"RAZÃO SOCIAL", 6000, A::EsquerdaCentro},
        {u"TIPO RAZÃO", 1600, A::CentroCentro},     {u"TELEFONE", 1100, A::CentroCentro},
        {u"CONTATO PRINCIPAL", 2500, A::EsquerdaCentro}, {u"CIDADE-BAIRRO", 4000, A::EsquerdaCentro},
        {u"ESTADO/UF", 2100, A::EsquerdaCentro},    {u"DOCUMENTO", 4000, A::EsquerdaCentro}};
    g.definirCabecalhos(colunas);
}

// One search handed to the worker: the filter, the connection taken on the
// screen's thread, and what came back.
struct PesquisaPartes::Trabalho {
    FiltroPartes filtro;
    // Opened on the screen's thread and closed by the worker once the query ends, whether it
    // succeeded or threw.
    db::Conexao conexao;
    ResultadoPartes resultado;
    // Carries an exception from the worker to the screen's thread, where receber throws it again;
    // null when the query succeeded.
    std::exception_ptr erro;
};

// The one worker thread of this search: at most one query at a time.
struct PesquisaPartes::Executor {
    QThreadPool pool;
    Executor() { pool.setMaxThreadCount(1); }
};

PesquisaPartes::PesquisaPartes(QWidget *pai)
    : QWidget(pai),
      FRAGRID(new ui::QuadroBusca(QStringLiteral("RAZÃO SOCIAL"),
                                  ui::QuadroBusca::Alternavel | ui::QuadroBusca::Limpar | ui::QuadroBusca::AceitaPonto,
                                  this)),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")), celulas_(celulasParte), ajuste_(ajustePadrao),
      pausa_(new QTimer(this)), executor_(std::make_unique<Executor>())
{
    filtro_.registro = RegistroPartes::clientes();
    FRAGRID->TXTPESQUISA->setMaxLength(100); // RAZAO_SOCIAL

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(FRAGRID);
    v->addWidget(GRIDDADOS, 1);

    pausa_->setSingleShot(true);
    pausa_->setInterval(kPausaDigitacaoMs);
    connect(pausa_, &QTimer::timeout, this, [this] { disparar(); });
    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this, [this] {
        guardar(proc_.teclaPesquisa, "TXTPESQUISA_KeyPress", [this] {
            // Set again on each name request, because an earlier phone or document search leaves
            // its own column in campo_.
            campo_ = CampoPartes::Nome;
            pedir(true);
        });
    });
    connect(FRAGRID, &ui::QuadroBusca::textoMudou, this, [this] {
        guardar(proc_.mudancaPesquisa, "TXTPESQUISA_Change", [this] {
            campo_ = CampoPartes::Nome;
            pedir(false);
        });
    });
    // A box emptied while typed text waits for its pause asks for nothing: the
    // search in flight, if any, still shows.
    connect(FRAGRID->TXTPESQUISA, &QLineEdit::textChanged, this, [this](const QString &t) {
        // Only a typed request is withdrawn; one asked for outright, such as a search by
        // conditions, may run with an empty box.
        if (t.isEmpty() && digitada_ && pendente_) {
            pausa_->stop();
            pendente_ = false;
        }
    });
    connect(FRAGRID, &ui::QuadroBusca::casamentoEscolhido, this, &PesquisaPartes::opcaoClicada);
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this,
            [this] { guardar(proc_.escolher, "GRIDDADOS_Click", [this] { escolher(); }); });
    AJUSTAR_GRIDSELRAZAO();
}

PesquisaPartes::~PesquisaPartes()
{
    // A query still running finishes before the widget goes; its result is dropped.
    executor_->pool.waitForDone();
}

void PesquisaPartes::vincular(ui::Tela *tela, const ProcedimentosPesquisa &procedimentos)
{
    tela_ = tela;
    proc_ = procedimentos;
    // A negative number becomes an empty tag, so one caption can be numbered while the other is
    // not.
    const auto etiqueta = [](int numero) { return numero >= 0 ? ui::Etiqueta(numero) : ui::Etiqueta(); };
    if (tela && (procedimentos.alternar >= 0 || procedimentos.limpar >= 0))
        FRAGRID->guardarLegendas(tela->guarda(), {etiqueta(procedimentos.alternar), procedimentos.nomeAlternar,
                                                  etiqueta(procedimentos.limpar), procedimentos.nomeLimpar});
}

void PesquisaPartes::definirRegistro(const RegistroPartes &registro)
{
    // This and the setters below change the filter for later searches; a search under way works on
    // its own copy.
    filtro_.registro = registro;
}

void PesquisaPartes::definirOrdem(OrdemPartes ordem)
{
    filtro_.ordem = ordem;
}

void PesquisaPartes::definirCondicoes(const db::Consulta &condicoes)
{
    filtro_.condicoes = condicoes;
}

void PesquisaPartes::definirPorNome(bool porNome)
{
    filtro_.porNome = porNome;
}

void PesquisaPartes::definirColunaNome(const QString &coluna)
{
    filtro_.colunaNome = coluna;
}

void PesquisaPartes::definirLimite(int limite)
{
    filtro_.limite = limite;
}

void PesquisaPartes::definirCuringas(bool curingas)
{
    filtro_.curingas = curingas;
}

void PesquisaPartes::definirCelulas(std::function<QStringList(const ParteEncontrada &)> celulas)
{
    // An empty function brings the default back, so celulas_ can be called without a check.
    celulas_ = celulas ? std::move(celulas) : std::function<QStringList(const ParteEncontrada &)>(celulasParte);
}

void PesquisaPartes::definirAjuste(std::function<void(ui::Grade &)> ajuste)
{
    ajuste_ = ajuste ? std::move(ajuste) : std::function<void(ui::Grade &)>(ajustePadrao);
}

void PesquisaPartes::guardar(int procedimento, const char *nome, const std::function<void()> &corpo)
{
    guardar(procedimento, QString::fromLatin1(nome), corpo);
}

void PesquisaPartes::guardar(int procedimento, const QString &nome, const std::function<void()> &corpo)
{
    if (tela_ && procedimento >= 0)
        tela_->guardar(procedimento, nome, corpo);
    else
        corpo();
}

void PesquisaPartes::AJUSTAR_GRIDSELRAZAO()
{
    // The screen lays its list out for another step or register: a search of the
    // one before would fill it with rows the new step does not pick.
    desistir();
    ajustarGrade();
}

void PesquisaPartes::ajustarGrade()
{
    // Kept apart from giving up a search because mostrar also needs a clean grid. List and rows
    // are emptied together, since escolher uses the grid row as an index into the list.
    guardar(proc_.ajustar, proc_.nomeAjustar, [this] {
        partes_.reset();
        GRIDDADOS->limparDados();
        ajuste_(*GRIDDADOS);
    });
}

void PesquisaPartes::desistir()
{
    pausa_->stop();
    pendente_ = false;
    // The query itself is not interrupted. If it started as 5 the counter is now 6, so receber
    // sees a mismatch and drops the result; emVoo_ stays true until then.
    ++geracao_; // a search still running is no longer wanted
}

void PesquisaPartes::limpar()
{
    // The box is cleared first, so that a search its change might ask for is cancelled by the next
    // call.
    FRAGRID->limpar();
    AJUSTAR_GRIDSELRAZAO();
}

void PesquisaPartes::pesquisar()
{
    campo_ = CampoPartes::Nome;
    if (!FRAGRID->texto().isEmpty())
        pedir(true);
}

void PesquisaPartes::pesquisarPorCondicoes()
{
    campo_ = CampoPartes::Nome;
    // An immediate request is not marked as typed, so disparar lets it through with an empty name
    // and the conditions alone narrow it.
    pedir(true);
}

void PesquisaPartes::pesquisarPor(CampoPartes campo, const QString &valor)
{
    campo_ = campo;
    valorCampo_ = valor;
    pedir(true);
}

bool PesquisaPartes::pesquisando() const
{
    return emVoo_ || pendente_ || pausa_->isActive();
}

bool PesquisaPartes::aguardarPesquisa(int milissegundos)
{
    QDeadlineTimer prazo(milissegundos);
    while (pesquisando()) {
        if (prazo.hasExpired())
            return false;
        // The result arrives as a queued event on this thread, so events must be processed or the
        // wait could not end. Other handlers can therefore run during this call. False means the
        // time ran out with a search still waiting or running.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

void PesquisaPartes::opcaoClicada()
{
    guardar(FRAGRID->numeroDaOpcao(proc_.opcaoQualquerParte, proc_.opcaoComeco, proc_.opcaoFim),
            qPrintable(FRAGRID->opcaoEscolhida()->objectName() + QStringLiteral("_Click")), [this] {
                if (pesquisaNaOpcao_)
                    pesquisar();
            });
}

void PesquisaPartes::pedir(bool agora)
{
    pendente_ = true;
    digitada_ = !agora;
    if (agora) {
        pausa_->stop();
        disparar();
    } else {
        // Starting a running timer restarts it, so each new key puts the search off until the
        // typing stops.
        pausa_->start();
    }
}

void PesquisaPartes::disparar()
{
    if (!pendente_)
        return;
    if (emVoo_)
        return; // the query in flight ends first; its result is then dropped for this one
    // Cleared only past the in-flight test: a request that arrives during a query stays pending,
    // and receber starts it.
    pendente_ = false;
    if (digitada_ && campo_ == CampoPartes::Nome && FRAGRID->texto().isEmpty())
        return;
    guardar(proc_.carregar, proc_.nomeCarregar, [this] {
        auto trabalho = std::make_shared<Trabalho>();
        // The job gets its own copy, so the worker never reads members the screen may change
        // meanwhile. The text is read now and not when the request was made, so the latest typing
        // counts.
        trabalho->filtro = filtro_;
        trabalho->filtro.campo = campo_;
        trabalho->filtro.texto = campo_ == CampoPartes::Nome ? FRAGRID->texto() : valorCampo_;
        trabalho->filtro.posicao = FRAGRID->casamento();
        // The connection is taken here, where the settings are read; the worker only runs the query.
        trabalho->conexao = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // Set after the connection is open: if opening throws, no query counts as in flight and
        // later searches are not held back.
        emVoo_ = true;
        const quint64 geracao = ++geracao_;
        // The job may use this because the destructor waits for the pool before the widget goes.
        executor_->pool.start([this, trabalho, geracao] {
            try {
                trabalho->resultado = pesquisarPartes(trabalho->conexao, trabalho->filtro);
            } catch (...) {
                // An exception must not leave a pool task, as that would end the program.
                trabalho->erro = std::current_exception();
            }
            trabalho->conexao.fechar();
            QMetaObject::invokeMethod(this, [this, geracao, trabalho] { receber(geracao, trabalho); },
                                      Qt::QueuedConnection);
        });
    });
}

void PesquisaPartes::receber(quint64 geracao, std::shared_ptr<Trabalho> trabalho)
{
    // Must come first, or disparar below would take the finished query as still running and
    // return.
    emVoo_ = false;
    // Newer typing or a newer request overtook this search: run that one instead.
    if (geracao != geracao_ || pendente_ || pausa_->isActive()) {
        // Starts a pending request at once, even if its pause is still running; the later timeout
        // then finds nothing pending. With no request pending the old result, or its error, is
        // simply dropped.
        disparar();
        return;
    }
    guardar(proc_.carregar, proc_.nomeCarregar, [this, trabalho] {
        // Thrown inside the guard, so a failed query is handled like an error in the loading
        // procedure itself.
        if (trabalho->erro)
            std::rethrow_exception(trabalho->erro);
        // Taken from the job, as the screen may have set another register since the search began.
        registroListado_ = trabalho->filtro.registro;
        mostrar(std::move(trabalho->resultado));
    });
}

const std::vector<ParteEncontrada> &PesquisaPartes::partes() const
{
    static const std::vector<ParteEncontrada> nenhuma;
    return partes_ ? *partes_ : nenhuma;
}

void PesquisaPartes::mostrar(ResultadoPartes &&r)
{
    ajustarGrade();
    if (r.partes.empty()) {
        if (avisoVazio_)
            ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"), QString(),
                    window());
        Q_EMIT pesquisaConcluida(0);
        return;
    }
    // The list is shared, unchangeable, between partes_ and the code that builds the rows, so
    // replacing partes_ later does not alter what that code was given.
    const auto partes = std::make_shared<const std::vector<ParteEncontrada>>(std::move(r.partes));
    partes_ = partes;
    GRIDDADOS->adicionarLinhas(linhasDasPartes(partes, GRIDDADOS->colunas(), celulas_));
    GRIDDADOS->definirLinhaAtual(GRIDDADOS->linhas() - 1);
    GRIDDADOS->show();
    if (r.haMais)
        ui::Grade::avisarLimite(filtro_.limite, window());
    Q_EMIT pesquisaConcluida(static_cast<int>(partes->size()));
}

void PesquisaPartes::escolher()
{
    const int linha = GRIDDADOS->linhaAtual();
    const std::vector<ParteEncontrada> &listadas = partes();
    // Row 0 is not a party: with three parties, rows 1 to 3 stand for indexes 0 to 2, and other
    // rows are ignored.
    if (linha < 1 || linha > static_cast<int>(listadas.size()))
        return;
    // A copy: the handler may search again and replace the list.
    const ParteEncontrada parte = listadas[static_cast<size_t>(linha - 1)];
    Q_EMIT parteEscolhida(parte);
}

} // namespace arv::partes
